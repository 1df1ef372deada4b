// How long the page's thread is held, watched from inside the page: a message loop of
// tiny tasks whose longest gap is the longest anything else (a render, a timer's work)
// held the thread in between.
import type { Browser } from '../tests/e2e/harness';

/** Starts the watch. */
export function startHoldWatch(browser: Browser): Promise<void> {
  return browser.execute(() => {
    const watch = { longest: 0, last: performance.now(), running: true };
    (window as unknown as { holdWatch: typeof watch }).holdWatch = watch;
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      const now = performance.now();
      watch.longest = Math.max(watch.longest, now - watch.last);
      watch.last = now;
      if (watch.running) setTimeout(() => channel.port2.postMessage(0), 0);
    };
    channel.port2.postMessage(0);
  });
}

/** Stops the watch and answers the longest hold it saw, milliseconds. */
export function stopHoldWatch(browser: Browser): Promise<number> {
  return browser.execute(() => {
    const watch = (window as unknown as { holdWatch: { longest: number; running: boolean } }).holdWatch;
    watch.running = false;
    return watch.longest;
  });
}
