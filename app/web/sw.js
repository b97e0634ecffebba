// The page's service worker: keeps the page's files, so that after one visit the game loads and
// plays with no network. The build writes in the files and a version that changes with any of
// them; a new version fills a cache of its own and then drops the older ones.
'use strict';

// clang-format off
const files = {{cached}};
const cacheName = 'upmerge-{{version}}';
// clang-format on

self.addEventListener('install', (event) => {
  event.waitUntil(
      caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  const old = (name) => name.startsWith('upmerge-') && name !== cacheName;
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter(old).map((n) => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

// The page itself comes from the network while there is one (so that a new version shows at
// once), else from the cache; its other files, whose names change with their contents, come
// from the cache first.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(
        fetch(request).catch(() => caches.open(cacheName).then((cache) => cache.match('./'))));
    return;
  }
  event.respondWith(caches.open(cacheName).then(
      (cache) => cache.match(request).then((kept) => kept || fetch(request))));
});
