// The window's first frame is the title card that index.html draws on its own. The
// console's script, by far the largest thing the page loads, would hold that paint
// back for as long as it takes to load and run, so it is asked for only once the
// engine has painted a frame: the first callback comes before that frame, the
// second after it. Where the engine runs no frame callbacks at all (a desktop with
// its animations turned off), the timer asks for it instead; a module is only ever
// run once, whichever asks first.
const loadConsole = () => void import('./start');
requestAnimationFrame(() => requestAnimationFrame(loadConsole));
setTimeout(loadConsole, 200);
