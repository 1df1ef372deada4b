// The observer's sky in the real engine: from a click on "Tonight" to the view painted
// with its list (target: 95th percentile under 100 ms), the longest the page's thread is
// held in that time and while the console works tonight's sky out in the background
// (never over 250 ms), and opening a record with its sky panel.
import { expect, it } from 'vitest';
import { enterConsole, search } from '../tests/e2e/console-page';
import { startApp, waitInPage, type Browser } from '../tests/e2e/harness';
import { startHoldWatch, stopHoldWatch } from './hold-watch';

const RUNS = Number(process.env.SKY_RUNS ?? 20);

function percentile(values: number[], share: number): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
}

const format = (values: number[]) =>
  `p50 ${percentile(values, 0.5).toFixed(1)} ms, p95 ${percentile(values, 0.95).toFixed(1)} ms, max ${Math.max(...values).toFixed(1)} ms (n=${values.length})`;

/** Clicks a console link in the page and resolves when the next frame after `ready()` holds is painted. */
function clickToPaint(browser: Browser, link: string, ready: string): Promise<number> {
  return browser.executeAsync(
    (linkText: string, readySelector: string, done: (ms: number) => void) => {
      const target = [...document.querySelectorAll<HTMLElement>('.side-link')].find((item) => item.textContent!.includes(linkText))!;
      const start = performance.now();
      target.click();
      const painted = () => requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
      if (document.querySelector(readySelector)) return painted();
      const observer = new MutationObserver(() => {
        if (!document.querySelector(readySelector)) return;
        observer.disconnect();
        painted();
      });
      observer.observe(document.body, { childList: true, subtree: true });
    },
    link,
    ready,
  );
}

it('measures the Tonight view and the sky panel', async () => {
  const app = await startApp({ env: { TZ: 'Europe/Oslo' } });
  try {
    const { browser } = app;
    await browser.setWindowSize(1280, 840);
    await enterConsole(browser);
    await startHoldWatch(browser);
    await browser.pause(6000); // tonight's sky worked out in the background meanwhile
    const backgroundHold = await stopHoldWatch(browser);

    // Each run opens the Recently Added view first, timed the same way: a plain list view
    // painted on this machine at this moment, which the Tonight view is compared with.
    const tonight: number[] = [];
    const plain: number[] = [];
    const holds: number[] = [];
    for (let run = 0; run < RUNS; run++) {
      await clickToPaint(browser, 'Saved Records', '.content .masthead');
      await browser.pause(300);
      plain.push(await clickToPaint(browser, 'Recently Added', '.content .tbl .trow:not(.head)'));
      await browser.pause(300);
      await startHoldWatch(browser);
      tonight.push(await clickToPaint(browser, 'Tonight', '.tonight-tbl .trow:not(.head)'));
      await browser.pause(300);
      holds.push(await stopHoldWatch(browser));
    }
    const rows = await browser.execute(() => document.querySelector('.slabel .n')?.textContent);
    console.log(`-- Tonight from Oslo lists ${rows}`);
    console.log(`click on Tonight to the view painted with its list: ${format(tonight)}`);
    console.log(`click on Recently Added to its list painted:        ${format(plain)}`);
    console.log(`Tonight ÷ Recently Added, medians: ${(percentile(tonight, 0.5) / percentile(plain, 0.5)).toFixed(2)}`);
    console.log(`longest hold of the page's thread around it:        ${format(holds)}`);
    console.log(`longest hold while tonight's sky was worked out in the background: ${backgroundHold.toFixed(1)} ms`);

    const panels: number[] = [];
    for (const name of ['Betelgeuse', 'Jupiter', 'Moon', 'Andromeda Galaxy', 'Io', 'Ceres']) {
      await search(browser, name);
      await waitInPage(browser, 'a row', () => document.querySelectorAll('.content .trow:not(.head)').length > 0);
      panels.push(
        await browser.executeAsync((wanted: string, done: (ms: number) => void) => {
          const row = [...document.querySelectorAll<HTMLElement>('.content .trow:not(.head)')].find((r) => r.querySelector('.nm')?.firstChild?.textContent === wanted)!;
          const start = performance.now();
          row.click();
          const poll = () => (document.querySelector('.sky-panel') ? requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0)) : setTimeout(poll, 0));
          poll();
        }, name),
      );
    }
    console.log(`click on a record to its page painted with the sky panel: ${format(panels)}`);
    expect(tonight).toHaveLength(RUNS);
  } finally {
    await app.close();
  }
});

/** Runs `act` in the page and resolves with the time to the next painted frame after it. */
function actToPaint(browser: Browser, act: string, argument: number): Promise<number> {
  return browser.executeAsync(
    (script: string, value: number, done: (ms: number) => void) => {
      const start = performance.now();
      new Function('value', script)(value);
      requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
    },
    act,
    argument,
  );
}

/**
 * One step of the time control, watched from inside the page: the time to the next
 * painted frame, and the longest the thread is held in the 500 ms that follow, while the
 * marks and the list's places catch up. Nothing of the driver's runs in that time (its
 * own scripts run on the page's thread too, and would count as holds of the page).
 */
function stepInPage(browser: Browser, step: number): Promise<{ toFrame: number; longestHold: number }> {
  return browser.executeAsync((act: string, value: number, done: (found: { toFrame: number; longestHold: number }) => void) => {
    let toFrame = 0;
    let longestHold = 0;
    let last = performance.now();
    let watching = true;
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      const now = performance.now();
      longestHold = Math.max(longestHold, now - last);
      last = now;
      if (watching) setTimeout(() => channel.port2.postMessage(0), 0);
    };
    channel.port2.postMessage(0);
    const start = performance.now();
    new Function('value', act)(value);
    requestAnimationFrame(() => setTimeout(() => (toFrame = performance.now() - start), 0));
    setTimeout(() => {
      watching = false;
      done({ toFrame, longestHold });
    }, 500);
  }, STEP_TO, step);
}

const STEP_TO = `const input = document.getElementById('sky-time'); input.value = String(value); input.dispatchEvent(new Event('input', { bubbles: true }));`;

it('measures the finder chart, the dome and the time control', async () => {
  const app = await startApp({ env: { TZ: 'Europe/Oslo' } });
  try {
    const { browser } = app;
    await browser.setWindowSize(1280, 840);
    await enterConsole(browser);
    await browser.pause(6000); // tonight's sky worked out in the background

    const finder: number[] = [];
    const finderHolds: number[] = [];
    for (const name of ['Betelgeuse', 'Jupiter', 'Moon', 'Andromeda Galaxy', 'Polaris']) {
      await search(browser, name);
      await waitInPage(browser, 'a row', () => document.querySelectorAll('.content .trow:not(.head)').length > 0);
      await browser.execute((wanted: string) => {
        [...document.querySelectorAll<HTMLElement>('.content .trow:not(.head)')].find((r) => r.querySelector('.nm')?.firstChild?.textContent === wanted)!.click();
      }, name);
      await waitInPage(browser, 'the finder chart', () => document.querySelector('.finder-chart'));
      // Switching the field draws the chart again, the record view around it unchanged.
      for (let run = 0; run < 4; run++) {
        const label = run % 2 === 0 ? '5° field' : '30° field';
        await startHoldWatch(browser);
        finder.push(
          await actToPaint(browser, `[...document.querySelectorAll('.finder-fields button')].find((b) => b.textContent === ${JSON.stringify(label)}).click();`, 0),
        );
        await browser.pause(100);
        finderHolds.push(await stopHoldWatch(browser));
      }
    }
    console.log(`finder chart drawn again (field switched), to the next frame: ${format(finder)}`);
    console.log(`longest hold of the page's thread around each:               ${format(finderHolds)}`);

    const firstDome: number[] = [];
    for (let run = 0; run < 5; run++) {
      await clickToPaint(browser, 'Saved Records', '.content .masthead');
      await browser.pause(300);
      firstDome.push(await clickToPaint(browser, 'Tonight', '.dome-chart .dome-marks'));
      await browser.pause(300);
    }
    console.log(`click on Tonight to the view painted with its dome: ${format(firstDome)}`);

    const steps = await browser.execute(() => Number((document.getElementById('sky-time') as HTMLInputElement).max));
    const stepTimes: number[] = [];
    const stepHolds: number[] = [];
    for (let step = 1; step <= Math.min(steps, 40); step++) {
      const { toFrame, longestHold } = await stepInPage(browser, step);
      stepTimes.push(toFrame);
      stepHolds.push(longestHold);
    }
    // A drag: steps as fast as the page takes them, the hold watch running throughout.
    await actToPaint(browser, STEP_TO, 0);
    await startHoldWatch(browser);
    for (let step = 1; step <= Math.min(steps, 40); step++) await actToPaint(browser, STEP_TO, step);
    await browser.pause(200);
    const dragHold = await stopHoldWatch(browser);
    const rows = await browser.execute(() => document.querySelector('.slabel .n')?.textContent);
    console.log(`-- the dome with ${rows} of the list`);
    console.log(`a step of the time control (dome and list moved), to the next frame: ${format(stepTimes)}`);
    console.log(`longest hold of the page's thread in each step (the sky, its marks, the list): ${format(stepHolds)}`);
    console.log(`longest hold over a drag through the same steps without pauses: ${dragHold.toFixed(1)} ms`);
    expect(stepTimes.length).toBeGreaterThan(0);
  } finally {
    await app.close();
  }
});
