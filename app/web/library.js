// The page's side of the program (declared in PageApi.h): the canvas and its drawing, the
// sprites' offscreen canvases, text, Web Audio, the page's storage and its notices.

mergeInto(LibraryManager.library, {
  $Page__deps: ['malloc'],
  // The library's values are written out as source, so its maps are made when the page starts.
  $Page__postset: 'Page.sprites = new Map(); Page.lines = new Map(); Page.clips = new Map(); ' +
      'Page.texts = new Map(); ' +
      'Page.recent = []; window.upmergeRecentLog = () => Page.recent.join("\\n");',
  $Page: {
    canvas: null,
    ctx: null,
    sprites: null,    // id -> {image, tints: Map of tint -> canvas}
    lines: null,      // metrics by font
    texts: null,      // words -> [{canvas, x, y, frame, ...}]: texts written once
    frame: 0,         // frames drawn
    textIdleFrames: 120,  // a written text no frame has drawn for this long is dropped
    scratch: null,    // the canvas that writes the sprites' lettering
    measurer: null,   // the context that measures texts, and its font
    measuring: '',
    audio: null,      // the audio context, once made
    openAudio: null,  // makes it, when the page has sound
    clipRate: 48000,  // samples a second of the clips
    resuming: false,  // a touch is letting the sound out
    clips: null,      // id -> AudioBuffer
    densest: 2,       // canvas pixels a CSS pixel at most
    recent: null,     // the game's last log lines, for a bug report: upmergeRecentLog()
    recentLines: 200,

    context: function() {
      if (!Page.ctx) {
        Page.canvas = document.getElementById('canvas');
        Page.ctx = Page.canvas.getContext('2d', {alpha: false});
      }
      return Page.ctx;
    },
    // Font stacks with CJK glyphs on common systems; where the page speaks Japanese, Japanese
    // faces come first, so that its characters do not take Chinese shapes.
    faces: '"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans CJK JP", "Source Han Sans SC", ' +
        '"PingFang SC", "Hiragino Sans", "Microsoft YaHei", "Yu Gothic", "Noto Sans", sans-serif',
    japaneseFaces: '"Noto Sans CJK JP", "Source Han Sans JP", "Hiragino Sans", "Yu Gothic", ' +
        '"Meiryo", "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans", sans-serif',
    font: function(pixels, bold) {
      const faces = document.documentElement.lang === 'ja' ? Page.japaneseFaces : Page.faces;
      return (bold ? 'bold ' : '') + pixels + 'px ' + faces;
    },
    colour: function(r, g, b, a) {
      const byte = (v) => Math.round(Math.min(Math.max(v, 0), 1) * 255);
      return 'rgba(' + byte(r) + ',' + byte(g) + ',' + byte(b) + ',' + Math.min(Math.max(a, 0), 1) +
          ')';
    },
    newCanvas: function(width, height) {
      const c = document.createElement('canvas');
      c.width = width;
      c.height = height;
      return c;
    },
    // The sprite multiplied by a colour, made once per colour.
    tinted: function(sprite, r, g, b) {
      if (r >= 1 && g >= 1 && b >= 1) return sprite.image;
      const key = Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255);
      let tint = sprite.tints.get(key);
      if (!tint) {
        tint = Page.newCanvas(sprite.image.width, sprite.image.height);
        const t = tint.getContext('2d');
        t.drawImage(sprite.image, 0, 0);
        t.globalCompositeOperation = 'multiply';
        t.fillStyle = Page.colour(r, g, b, 1);
        t.fillRect(0, 0, tint.width, tint.height);
        t.globalCompositeOperation = 'destination-in';
        t.drawImage(sprite.image, 0, 0);
        sprite.tints.set(key, tint);
      }
      return tint;
    },
    // A sprite drawn unturned at twice its painted width or more (the sky, painted small since it
    // has no edge), stretched once to the size it is drawn at and kept, one size a sprite:
    // stretching a million pixels at every frame costs more than the rest of the frame.
    stretched: function(sprite, image, width, height) {
      width = Math.round(width);
      height = Math.round(height);
      const kept = sprite.stretched;
      if (kept && kept.image === image && kept.canvas.width === width &&
          kept.canvas.height === height)
        return kept.canvas;
      const canvas = Page.newCanvas(width, height);
      const c = canvas.getContext('2d');
      c.imageSmoothingQuality = 'high';
      c.drawImage(image, 0, 0, width, height);
      sprite.stretched = {image: image, canvas: canvas};
      return canvas;
    },
    // The font's ascent and descent in pixels and its line height, as the desktop's font
    // renderer lays lines out: each line is ascent + descent high, its baseline at the ascent.
    // A context to measure texts in `font` (set only when it changes: setting a font costs as
    // much as measuring).
    measure: function(font) {
      if (!Page.measurer) Page.measurer = Page.newCanvas(1, 1).getContext('2d');
      if (Page.measuring !== font) Page.measurer.font = font;
      Page.measuring = font;
      return Page.measurer;
    },
    metrics: function(font) {
      let m = Page.lines.get(font);
      if (!m) {
        const box = Page.measure(font).measureText('Hg');
        const pixels = parseFloat(font.replace(/^bold /, ''));
        const ascent = box.fontBoundingBoxAscent || pixels * 0.8;
        const descent = box.fontBoundingBoxDescent || pixels * 0.2;
        m = {ascent: ascent, descent: descent, height: Math.ceil(ascent + descent)};
        Page.lines.set(font, m);
      }
      return m;
    },
    // Writes `lines` into `ctx`, whose font is set, from (x, baseline) on in the style at
    // HEAPF32[s] (see upmerge_draw_text): the outline, the fill, then bold's heavier strokes.
    writeLines: function(ctx, lines, x, baseline, lineHeight, align, s) {
      const pixels = HEAPF32[s];
      const bold = HEAPF32[s + 1] > 0;
      const outline = HEAPF32[s + 6];
      ctx.textBaseline = 'alphabetic';
      ctx.textAlign = ['left', 'center', 'right'][align] || 'center';
      if (outline > 0) {
        ctx.strokeStyle =
            Page.colour(HEAPF32[s + 7], HEAPF32[s + 8], HEAPF32[s + 9], HEAPF32[s + 10]);
        ctx.lineWidth = 2 * outline + (bold ? Page.bolder * pixels : 0);  // around bold strokes
        ctx.lineJoin = 'round';
        lines.forEach((line, i) => ctx.strokeText(line, x, baseline + i * lineHeight));
      }
      ctx.fillStyle = Page.colour(HEAPF32[s + 2], HEAPF32[s + 3], HEAPF32[s + 4], HEAPF32[s + 5]);
      lines.forEach((line, i) => ctx.fillText(line, x, baseline + i * lineHeight));
      if (bold) Page.embolden(ctx, lines, x, baseline, lineHeight, pixels);
    },
    // Where upmerge_draw_text's text goes: {font, words, lines, m (metrics), x, baseline}, in the
    // frame's axes, the fractions of a pixel past the whole ones (fx, fy) and whether it is kept
    // written.
    placeText: function(text, a, b, c, d, e, f, x0, y0, x1, y1, align, style) {
      const s = style >> 2;
      const font = Page.font(HEAPF32[s], HEAPF32[s + 1] > 0);
      const words = UTF8ToString(text);
      const lines = words.split('\n');  // broken by the program
      const m = Page.metrics(font);
      const baseline = (y0 + y1) / 2 - lines.length * m.height / 2 + m.ascent;
      const x = align === 0 ? x0 : align === 2 ? x1 : (x0 + x1) / 2;
      const square = Math.abs(a - 1) < 1e-4 && b === 0 && c === 0 && Math.abs(d - 1) < 1e-4;
      const keep = square && e === Math.round(e) && f === Math.round(f) && HEAPF32[s + 5] >= 1;
      return {font: font, words: words, lines: lines, m: m, x: x, baseline: baseline,
              fx: x - Math.floor(x), fy: baseline - Math.floor(baseline), keep: keep};
    },
    // The text placed (placeText) as kept written in the style at HEAPF32[s], or null. Looked up
    // by its words and compared, which costs far less than a key of its style would.
    keptText: function(t, align, s) {
      const list = t.keep ? Page.texts.get(t.words) : null;
      if (!list) return null;
      const same = (k) => k.font === t.font && k.align === align && k.fx === t.fx &&
          k.fy === t.fy && k.style.every((v, i) => v === HEAPF32[s + 2 + i]);
      return list.find(same) || null;
    },
    // The text placed (placeText) written as writeLines writes it, into a canvas of its own:
    // {canvas, x, y}, the canvas's corner from the whole pixel at or before (x, baseline).
    writtenLines: function(t, align, s) {
      const font = t.font, lines = t.lines, x = t.x, baseline = t.baseline, m = t.m;
      const measure = Page.measure(font);
      const wide = lines.reduce((w, line) => Math.max(w, measure.measureText(line).width), 0);
      const pad = Math.ceil(HEAPF32[s + 6] + Page.bolder * HEAPF32[s] + 2);
      const before = align === 0 ? 0 : align === 2 ? wide : wide / 2;  // of the text, left of x
      const left = Math.ceil(before) + pad, top = Math.ceil(m.ascent) + pad;
      const fx = x - Math.floor(x), fy = baseline - Math.floor(baseline);
      const canvas = Page.newCanvas(Math.ceil(left + fx + wide - before + pad),
                                    Math.ceil(top + fy + (lines.length - 1) * m.height +
                                              m.descent + pad));
      const own = canvas.getContext('2d');
      own.font = font;
      Page.writeLines(own, lines, left + fx, top + fy, m.height, align, s);
      return {canvas: canvas, x: -left, y: -top, frame: 0, font: font, align: align, fx: fx, fy: fy,
              style: Array.from(HEAPF32.subarray(s + 2, s + 11))};
    },
    // Drops the written texts that no frame has drawn for a while, now and then.
    forgetTexts: function() {
      if (++Page.frame % 60 !== 0) return;
      Page.texts.forEach((list, words) => {
        const live = list.filter((kept) => Page.frame - kept.frame <= Page.textIdleFrames);
        if (live.length > 0) Page.texts.set(words, live);
        else Page.texts.delete(words);
      });
    },
    // Bold as heavy as the desktop's: its font renderer widens bold strokes by more than the
    // browser's own synthetic bold, by `bolder` of the size.
    bolder: 0.05,
    embolden: function(ctx, lines, x, baseline, lineHeight, pixels) {
      ctx.strokeStyle = ctx.fillStyle;
      ctx.lineWidth = Page.bolder * pixels;
      ctx.lineJoin = 'round';
      lines.forEach((line, i) => ctx.strokeText(line, x, baseline + i * lineHeight));
    },
    // A text as a new UTF-8 string of the program's, which the program frees.
    newText: function(text) {
      const bytes = lengthBytesUTF8(text) + 1;
      const out = _malloc(bytes);
      stringToUTF8(text, out, bytes);
      return out;
    },
    notice: function(which) {
      const el = document.getElementById('notice-' + which);
      if (el) el.hidden = false;
    },
  },

  upmerge_canvas_measure__deps: ['$Page'],
  upmerge_canvas_measure: function(out) {
    const ctx = Page.context();
    const c = Page.canvas;
    // Past two canvas pixels a CSS pixel a phone's picture looks no sharper, while each frame
    // costs more to fill.
    const ratio = Math.min(window.devicePixelRatio || 1, Page.densest);
    const cssWidth = Math.max(1, c.clientWidth), cssHeight = Math.max(1, c.clientHeight);
    const width = Math.max(1, Math.round(cssWidth * ratio));
    const height = Math.max(1, Math.round(cssHeight * ratio));
    const changed = c.width !== width || c.height !== height;
    if (changed) {
      c.width = width;
      c.height = height;
    }
    HEAPF32[out >> 2] = width;
    HEAPF32[(out >> 2) + 1] = height;
    HEAPF32[(out >> 2) + 2] = width / cssWidth;
    return changed ? 1 : 0;
  },

  upmerge_canvas_begin__deps: ['$Page'],
  upmerge_canvas_begin: function(r, g, b, x, y, width, height) {
    const ctx = Page.context();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = Page.colour(r, g, b, 1);
    ctx.fillRect(0, 0, Page.canvas.width, Page.canvas.height);
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, width, height);
    ctx.clip();
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
  },

  upmerge_canvas_end__deps: ['$Page'],
  upmerge_canvas_end: function() {
    Page.ctx.restore();
    Page.forgetTexts();
  },

  upmerge_sprite_rows__deps: ['$Page'],
  upmerge_sprite_rows: function(id, width, height, y, rows, rgba) {
    let sprite = Page.sprites.get(id);
    if (!sprite) {
      sprite = {image: Page.newCanvas(width, height), tints: new Map()};
      Page.sprites.set(id, sprite);
    }
    const pixels = HEAPU8.slice(rgba, rgba + width * rows * 4);
    sprite.image.getContext('2d').putImageData(
        new ImageData(new Uint8ClampedArray(pixels.buffer), width, rows), 0, y);
  },

  upmerge_sprite_delete__deps: ['$Page'],
  upmerge_sprite_delete: function(id) { Page.sprites.delete(id); },

  upmerge_draw_image__deps: ['$Page'],
  upmerge_draw_image: function(id, a, b, c, d, e, f, r, g, bl, alpha, clip, clipCount) {
    const sprite = id ? Page.sprites.get(id) : null;
    if (id && !sprite) return;
    const ctx = Page.ctx;
    ctx.save();
    ctx.setTransform(a, b, c, d, e, f);
    if (clipCount > 0) {
      ctx.beginPath();
      const p = clip >> 2;
      for (let i = 0; i + 2 < clipCount; i += 3) {
        ctx.moveTo(HEAPF32[p + 2 * i], HEAPF32[p + 2 * i + 1]);
        ctx.lineTo(HEAPF32[p + 2 * i + 2], HEAPF32[p + 2 * i + 3]);
        ctx.lineTo(HEAPF32[p + 2 * i + 4], HEAPF32[p + 2 * i + 5]);
        ctx.closePath();
      }
      ctx.clip();
    }
    ctx.globalAlpha = Math.min(Math.max(alpha, 0), 1);
    const image = sprite ? Page.tinted(sprite, r, g, bl) : null;
    if (image && clipCount === 0 && b === 0 && c === 0 && d > 0 && a >= 2 * image.width) {
      ctx.setTransform(1, 0, 0, 1, e, f);  // the renderer puts unturned sprites on whole pixels
      ctx.drawImage(Page.stretched(sprite, image, a, d), 0, 0);
    } else if (image) {
      ctx.drawImage(image, 0, 0, 1, 1);
    } else {
      ctx.fillStyle = Page.colour(r, g, bl, 1);
      ctx.fillRect(0, 0, 1, 1);
    }
    ctx.restore();
  },

  upmerge_draw_text__deps: ['$Page'],
  // A text drawn unturned and unscaled and not fading (nearly all: the block values, the counts,
  // the labels) is written once into a canvas of its own before its frame draws it
  // (upmerge_text_ahead), kept while frames draw it, and copied at whole pixels: writing its
  // outline, fill and bold strokes at every frame costs a phone more than the rest of the frame.
  // Others are written into the frame.
  upmerge_draw_text__deps: ['$Page'],
  upmerge_draw_text: function(text, a, b, c, d, e, f, x0, y0, x1, y1, align, style) {
    const t = Page.placeText(text, a, b, c, d, e, f, x0, y0, x1, y1, align, style);
    const kept = Page.keptText(t, align, style >> 2);
    const ctx = Page.ctx;
    ctx.save();
    if (kept) {
      kept.frame = Page.frame;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.drawImage(kept.canvas, e + Math.floor(t.x) + kept.x, f + Math.floor(t.baseline) + kept.y);
    } else {
      ctx.setTransform(a, b, c, d, e, f);
      ctx.font = t.font;
      Page.writeLines(ctx, t.lines, t.x, t.baseline, t.m.height, align, style >> 2);
    }
    ctx.restore();
  },

  // Writes a text into a canvas of its own ahead of its first drawing, as upmerge_draw_text would
  // write it, kept until a frame draws it; whether it wrote one.
  upmerge_text_ahead__deps: ['$Page'],
  upmerge_text_ahead: function(text, a, b, c, d, e, f, x0, y0, x1, y1, align, style) {
    const t = Page.placeText(text, a, b, c, d, e, f, x0, y0, x1, y1, align, style);
    if (!t.keep || Page.keptText(t, align, style >> 2)) return 0;
    const kept = Page.writtenLines(t, align, style >> 2);
    kept.frame = Infinity;  // kept until a frame draws it
    const list = Page.texts.get(t.words);
    if (list) list.push(kept);
    else Page.texts.set(t.words, [kept]);
    return 1;
  },

  upmerge_text_width__deps: ['$Page'],
  upmerge_text_width: function(text, pixels, bold) {
    const measure = Page.measure(Page.font(pixels, bold !== 0));
    return Math.ceil(measure.measureText(UTF8ToString(text)).width);
  },

  upmerge_text_mask__deps: ['$Page', 'malloc'],
  upmerge_text_mask: function(text, pixels, bold, outline, size) {
    const words = UTF8ToString(text);
    if (!words || pixels <= 0) return 0;
    if (!Page.scratch) Page.scratch = Page.newCanvas(1, 1);
    const c = Page.scratch;
    let ctx = c.getContext('2d', {willReadFrequently: true});
    const font = Page.font(pixels, bold);
    const m = Page.metrics(font);
    const width = Math.max(1, Math.ceil(Page.measure(font).measureText(words).width) + 2 * outline);
    const height = m.height + 2 * outline;
    c.width = width;  // resizing clears the canvas and its settings
    c.height = height;
    ctx.font = font;
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'center';
    if (outline > 0) {
      ctx.strokeStyle = '#fff';
      ctx.lineWidth = 2 * outline + (bold ? Page.bolder * pixels : 0);
      ctx.lineJoin = 'round';
      ctx.strokeText(words, width / 2, outline + m.ascent);
    } else {
      ctx.fillStyle = '#fff';
      ctx.fillText(words, width / 2, m.ascent);
      if (bold) Page.embolden(ctx, [words], width / 2, m.ascent, m.height, pixels);
    }
    const rgba = ctx.getImageData(0, 0, width, height).data;
    const out = _malloc(width * height);
    for (let i = 0; i < width * height; ++i) HEAPU8[out + i] = rgba[4 * i + 3];
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
    return out;
  },

  // Opens the page's sound. Making the browser's audio context takes a while (a tenth of a second
  // on some machines), so it is made at the player's first touch, before which no sound may play
  // anyway, rather than while the game starts; clips are made before it, at a rate of their own
  // that the browser converts.
  upmerge_audio_open__deps: ['$Page'],
  upmerge_audio_open: function() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || !window.AudioBuffer) return 0;
    Page.openAudio = () => {
      if (Page.audio) return;
      try {
        Page.audio = new Context();
      } catch (e) {
        console.warn('The page has no sound: ' + e);
        Page.openAudio = () => {};
      }
    };
    // Browsers let a page make sound only after the player has touched it. From the touch on,
    // clips are started even while the sound is still being let out, which takes a moment: the
    // touch's own click sounds with it.
    const events = ['pointerdown', 'touchend', 'keydown'];
    const resume = () => {
      Page.openAudio();
      if (!Page.audio) return;
      Page.resuming = true;
      Page.audio.resume()
          .then(
              () => {
                if (Page.audio.state === 'running')
                  events.forEach((e) => document.removeEventListener(e, resume, true));
              },
              () => {})
          .finally(() => {
            Page.resuming = false;
          });
    };
    events.forEach((e) => document.addEventListener(e, resume, true));
    return Page.clipRate;
  },

  upmerge_audio_clip__deps: ['$Page'],
  upmerge_audio_clip: function(id, samples, count) {
    const buffer = new AudioBuffer({numberOfChannels: 1, length: count, sampleRate: Page.clipRate});
    const data = buffer.getChannelData(0);
    const p = samples >> 1;
    for (let i = 0; i < count; ++i) data[i] = HEAP16[p + i] / 32768;
    Page.clips.set(id, buffer);
  },

  upmerge_audio_play__deps: ['$Page'],
  upmerge_audio_play: function(id, volume) {
    const buffer = Page.clips.get(id);
    const audio = Page.audio;
    // A clip asked for while sound is held back would sound late, all at once.
    if (!buffer || !audio || (audio.state !== 'running' && !Page.resuming)) return;
    const source = audio.createBufferSource();
    source.buffer = buffer;
    const gain = audio.createGain();
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(audio.destination);
    source.start();
  },

  upmerge_storage_entries__deps: ['$Page'],
  upmerge_storage_entries: function(prefix) {
    const start = UTF8ToString(prefix);
    try {
      const storage = window.localStorage;
      const entries = {};
      for (let i = 0; i < storage.length; ++i) {
        const key = storage.key(i);
        if (key !== null && key.startsWith(start))
          entries[key.slice(start.length)] = storage.getItem(key);
      }
      return Page.newText(JSON.stringify(entries));
    } catch (e) {
      console.warn('The page storage cannot be reached: ' + e);
      return 0;
    }
  },

  // Once another tab has taken the game over, this one's writes are dropped: the saved game is
  // that tab's now.
  upmerge_storage_write: function(key, value) {
    if (Module.tabTakenOver) return 1;
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (e) {
      return 0;  // the game logs it, once while the storage refuses
    }
  },

  upmerge_storage_remove: function(key) {
    if (Module.tabTakenOver) return 1;
    try {
      window.localStorage.removeItem(UTF8ToString(key));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // A line of the game's log: kept with the last ones, and written to the console only when it
  // is an error, so that the console of a page that plays well stays quiet.
  upmerge_page_log__deps: ['$Page'],
  upmerge_page_log: function(error, line) {
    const text = UTF8ToString(line);
    Page.recent.push(text);
    if (Page.recent.length > Page.recentLines) Page.recent.shift();
    if (error) console.error(text);
  },

  upmerge_page_language__deps: ['$Page'],
  upmerge_page_language: function() { return Page.newText(navigator.language || ''); },

  // The browser's colour scheme and motion wishes (prefers-color-scheme: dark,
  // prefers-reduced-motion: reduce): 1 when it asks for them.
  upmerge_page_prefers_dark: function() {
    return window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches ? 1 : 0;
  },
  upmerge_page_prefers_reduced_motion: function() {
    return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 :
                                                                                                0;
  },

  upmerge_page_online: function() { return navigator.onLine === false ? 0 : 1; },

  upmerge_page_in_play: function() { return Module.tabTakenOver ? 0 : 1; },

  // The game speaks another language (0 English, 1 Chinese, 2 Japanese, as it stores them): the
  // page follows (<html lang>, its texts, the canvas's fonts).
  upmerge_page_show_language: function(language) {
    if (Module.onLanguage) Module.onLanguage(language);
  },

  // The game's theme changed (0 Day, 1 Night): the page around it follows.
  upmerge_page_show_theme: function(theme) {
    if (Module.onTheme) Module.onTheme(theme);
  },

  upmerge_page_notice__deps: ['$Page'],
  upmerge_page_notice: function(which) { Page.notice(UTF8ToString(which)); },

  // The page marks the moment (for its measurements) and hands over from its loading picture.
  upmerge_page_first_frame: function() {
    performance.mark('upmerge-first-frame');
    if (Module.onFirstFrame) Module.onFirstFrame();
  },
});
