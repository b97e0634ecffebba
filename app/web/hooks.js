// The test page's hooks, on window (the release page has none): read-only views of the game,
// and a tap by name.
//   upmergeState()       the state as the headless driver's `dump` prints it, as an object
//   upmergeTap(path)     taps the named object through the hit test; false when none matches
//   upmergePagePoint(path) where the named object's centre is on the page, {x, y} in CSS
//                        pixels from the canvas's top-left corner, or null
//   upmergeFrameStats()  {frames, drawn, meanMs, longestMs} of the frames since the last call
//   upmergeRedrawAll(on) draws every frame, changed or not (to measure drawing)
//   upmergeRunFor(s)     runs the game on by s seconds at once, in frames of 1/60 s
window.upmergeState = () => JSON.parse(UTF8ToString(_upmerge_state()));
window.upmergeTap = (path) => Module.ccall('upmerge_tap', 'number', ['string'], [path]) === 1;
window.upmergePagePoint = (path) =>
    JSON.parse(UTF8ToString(Module.ccall('upmerge_page_point', 'number', ['string'], [path])));
window.upmergeFrameStats = () => JSON.parse(UTF8ToString(_upmerge_frame_stats()));
window.upmergeRedrawAll = (on) => _upmerge_redraw_all(on ? 1 : 0);
window.upmergeRunFor = (seconds) => _upmerge_run_for(seconds);
