// The page's own script, which index.html loads: the page's texts in the game's language, the
// loading picture and its bar, the one-tab lock, and the program's start. Everything but the
// program's settings (window.Module) stays inside, clear of the program's own names.
(function() {
'use strict';

// The program could not load, or stopped on an error: the page says so rather than standing
// still. The page runs no other script, so any error that nothing caught is the game's.
function showFailure() {
  document.getElementById('loading').hidden = true;
  document.getElementById('notice-failed').hidden = false;
}
window.addEventListener('error', showFailure);
window.addEventListener('unhandledrejection', showFailure);

// The program's files under the names the build gave them, and their sizes in bytes.
// clang-format off
const files = {{files}};
// clang-format on

// The page's texts in the game's three languages, by the language tag of <html lang>.
const texts = {
  ended: {
    'en': 'The game has ended. Reload the page to play again.',
    'zh-Hans': '游戏已结束。刷新页面即可再次游玩。',
    'ja': 'ゲームは終了しました。もう一度遊ぶにはページを再読み込みしてください。',
  },
  failed: {
    'en': 'The game could not go on in this browser. Reload the page to try again.',
    'zh-Hans': '游戏无法在此浏览器中继续运行。请刷新页面重试。',
    'ja':
        'このブラウザではゲームを続けられませんでした。ページを再読み込みしてもう一度お試しください。',
  },
  tab: {
    'en': 'Upmerge is open in another tab.',
    'zh-Hans': 'Upmerge 已在另一个标签页中打开。',
    'ja': 'Upmerge は別のタブで開かれています。',
  },
  takeOver: {'en': 'Play here', 'zh-Hans': '在这里玩', 'ja': 'ここで遊ぶ'},
  loading: {'en': 'Loading', 'zh-Hans': '加载中', 'ja': '読み込み中'},
  description: {
    'en': 'Upmerge, a merge puzzle: send numbered blocks up five roads, where equal neighbours ' +
        'merge and double. Plays in the browser, offline too.',
    'zh-Hans': 'Upmerge，一款合成益智游戏：把数字方块送上五条道路，相同的相邻方块合并并翻倍。' +
        '在浏览器中即可游玩，离线也能玩。',
    'ja': 'Upmerge は数字のブロックを5本の道へ送り、隣り合う同じ数が合体して2倍になるパズル' +
        'ゲームです。ブラウザで、オフラインでも遊べます。',
  },
  game: {
    'en': 'Upmerge. Keys 1 to 5 send the block up a road, H takes the hammer, C the change ' +
        'item and U undoes; Tab and the arrow keys move between the buttons, Enter presses one; ' +
        'Escape goes back. Tab past the last button leaves the game.',
    'zh-Hans': 'Upmerge。按 1 到 5 键把方块送上对应的道路，按 H 键使用锤子，按 C 键使用交换道具，按 U 键撤销；' +
        '按 Tab 键和方向键在按钮之间移动，按 Enter 键按下按钮；按 Esc 键返回。' +
        '在最后一个按钮上按 Tab 键即离开游戏。',
    'ja': 'Upmerge。1〜5 キーでブロックをその道へ送り、H キーでハンマー、C キーで入れ替えアイテムを使い、U キーで元に戻します。' +
        'Tab キーと矢印キーでボタンを移動し、Enter キーで押します。Esc キーで戻ります。' +
        '最後のボタンで Tab キーを押すとゲームから離れます。',
  },
};

// Puts the page in a language: <html lang>, its description, the notices, the buttons, the
// canvas's name. The program calls it whenever the game's language changes.
function showLanguage(tag) {
  document.documentElement.lang = tag;
  const say = (selector, text, attribute) => {
    const el = document.querySelector(selector);
    if (attribute) {
      el.setAttribute(attribute, texts[text][tag]);
    } else {
      el.textContent = texts[text][tag];
    }
  };
  for (const which of ['ended', 'failed', 'tab']) say(`#notice-${which} span`, which);
  say('#notice-tab button', 'takeOver');
  say('#loading [role=progressbar]', 'loading', 'aria-label');
  say('#canvas', 'game', 'aria-label');
  say('meta[name=description]', 'description', 'content');
}

// The tags of the game's languages, in the order it numbers them.
const tags = ['en', 'zh-Hans', 'ja'];

// The whole number the game has stored under `key`; undefined where there is no storage, no
// entry, or an entry the game will not read either (as on a first visit).
function storedInt(key) {
  try {
    const stored = JSON.parse(localStorage.getItem('upmerge:' + key));
    if (stored && stored.t === 'int') return stored.v;
  } catch (e) {
    // No storage, or an entry that is not JSON.
  }
  return undefined;
}

// The language the game will speak before it runs: the one it has stored, else the one it picks
// for this browser on a first visit.
function firstLanguage() {
  const stored = tags[storedInt('UseLanguage')];
  if (stored) return stored;
  const language = (navigator.language || '').toLowerCase().split(/[-_.@]/)[0];
  return {zh: 'zh-Hans', ja: 'ja'}[language] || 'en';
}

showLanguage(firstLanguage());

// Puts the page in the game's theme (0 Day, 1 Night): its loading picture and the browser's
// bar follow. The program calls it whenever the game's theme changes.
function showTheme(theme) {
  const night = theme === 1;
  document.documentElement.dataset.theme = night ? 'night' : 'day';
  document.querySelector('meta[name=theme-color]').content = night ? '#161a32' : '#2b2940';
}

// The theme the game will show before it runs: the one it has stored, else the browser's colour
// scheme, as the game takes it on a first visit.
function firstTheme() {
  const stored = storedInt('theme');
  if (stored !== undefined) return stored === 1 ? 1 : 0;
  return window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches ? 1 : 0;
}

showTheme(firstTheme());

const program = {
  onAbort: showFailure,
  locateFile: (name) => (files[name] ? files[name].address : name),
  onLanguage: (language) => showLanguage(tags[language] || 'en'),
  onTheme: showTheme,
  // The game shows: the loading picture goes, the canvas takes the keys, and the service
  // worker is set up to keep the page for the next visits (after the downloads, with which it
  // would compete).
  onFirstFrame: () => {
    document.getElementById('loading').hidden = true;
    document.getElementById('canvas').focus();
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.register('sw.js').catch(
        (e) => console.warn('The page cannot be kept for offline play: ' + e));
  },
};

// The downloads, side by side, counted on the loading bar as their bytes arrive against the
// sizes the build wrote down. Each resolves to its body as a stream; an HTTP error fails it.
function downloadAll() {
  const bar = document.querySelector('#loading [role=progressbar]');
  const total = Object.values(files).reduce((sum, f) => sum + f.bytes, 0);
  let received = 0;
  const count = (bytes) => {
    received += bytes;
    const percent = Math.min(100, Math.floor((received * 100) / total));
    bar.setAttribute('aria-valuenow', percent);
    bar.firstElementChild.style.width = percent + '%';
  };
  const download = (name) => fetch(files[name].address).then((response) => {
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    const reader = response.body.getReader();
    // Read as fast as the bytes come, whether or not anyone reads the stream yet.
    return new ReadableStream({
      start(controller) {
        const pump = () => reader.read().then(({done, value}) => {
          if (done) {
            controller.close();
            return undefined;
          }
          count(value.length);
          controller.enqueue(value);
          return pump();
        });
        pump().catch((e) => controller.error(e));
      },
    });
  });
  return Object.fromEntries(Object.keys(files).map((name) => [name, download(name)]));
}

window.Module = program;

// The downloads start at once, while the tab asks for the game (below): they write nothing.
const downloads = downloadAll();
downloads['upmerge.wasm'].catch(showFailure);

// Runs the program from the downloads: the WebAssembly compiled as it arrives, the packed game
// data handed over whole, the script once both it and the data are in.
function start() {
  program.instantiateWasm = (imports, receive) => {
    downloads['upmerge.wasm']
        .then(
            (body) => WebAssembly.instantiateStreaming(
                new Response(body, {headers: {'Content-Type': 'application/wasm'}}), imports))
        .then((result) => receive(result.instance, result.module), showFailure);
    return {};
  };
  const whole = (name) => downloads[name].then((body) => new Response(body).arrayBuffer());
  // The script runs from its own address (the page's policy allows scripts from the page's
  // origin only), which the browser's cache answers: the download has just put it there.
  Promise.all([whole('upmerge.js'), whole('upmerge.data')]).then(([, data]) => {
    program.getPreloadedPackage = () => data;
    const element = document.createElement('script');
    element.src = files['upmerge.js'].address;
    document.body.appendChild(element);
  }, showFailure);
}

// One tab plays at a time: the game runs only in the tab that holds the lock, so that two tabs
// never write over each other's saved game. Another tab shows a cover whose button takes the
// lock over; the tab it is taken from stops (its writes are dropped: Module.tabTakenOver) and
// shows the same cover. A tab that has played comes back by loading again, to read what the
// other tab saved. Without the Web Locks API (a page not served over https) the game just runs.
(function() {
const cover = document.getElementById('notice-tab');
const loading = document.getElementById('loading');
let started = false;
const play = () => {
  started = true;
  cover.hidden = true;
  loading.hidden = false;
  start();
};
if (!navigator.locks) {
  play();
  return;
}
const elsewhere = () => {
  cover.hidden = false;
  loading.hidden = true;
};
function hold(options, granted) {
  navigator.locks
      .request(
          'upmerge-game', options,
          (lock) => {
            if (!lock) {
              elsewhere();
              return undefined;
            }
            granted();
            return new Promise(() => {});  // held as long as the page lives
          })
      .catch(() => {  // another tab took the lock over
        program.tabTakenOver = true;
        elsewhere();
      });
}
hold({ifAvailable: true}, play);
cover.querySelector('button').addEventListener('click', () => {
  hold({steal: true}, started ? () => location.reload() : play);
});
})();
})();
