// The telescope in the real engine, against indiserver with its simulator on a loopback
// port and against a mount of the bench's own that changes on cue:
// - a click on Connect → "Connected" shown, and → the mount ready (budget 1 s);
// - the longest the page's thread is held around each command, from the click to the
//   host's answer shown (budget 16 ms);
// - the server's message → the new state in the document (budget 200 ms), both times
//   read from the same wall clock, by the bench's server and by a MutationObserver.
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createConnection, createServer, type Socket } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { MakeTime, SiderealTime } from 'astronomy-engine';
import { Key } from 'webdriverio';
import { expect, it } from 'vitest';
import { clickSideLink, enterConsole, search } from '../tests/e2e/console-page';
import { startApp, waitFor, waitInPage, type Browser } from '../tests/e2e/harness';
import { startHoldWatch, stopHoldWatch } from './hold-watch';

const ROUNDS = Number(process.env.TELESCOPE_ROUNDS ?? 10);

function percentile(values: number[], share: number): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
}

function report(what: string, values: number[], budget: number) {
  const median = percentile(values, 0.5);
  console.log(
    `${what.padEnd(44)} n=${String(values.length).padStart(3)}  p50 ${median.toFixed(1)} ms  p95 ${percentile(values, 0.95).toFixed(1)} ms  max ${Math.max(...values).toFixed(1)} ms  p50 ÷ budget ${(median / budget).toFixed(3)} of ${budget} ms`,
  );
}

async function freePort(): Promise<number> {
  return new Promise((done) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const port = (server.address() as { port: number }).port;
      server.close(() => done(port));
    });
  });
}

const accepts = (port: number) =>
  new Promise<boolean>((done) => {
    const socket = createConnection({ host: '127.0.0.1', port });
    socket.once('connect', () => (socket.destroy(), done(true)));
    socket.once('error', () => done(false));
  });

/** Clicks `button` and resolves with the milliseconds until the state word in `within` reads one of `wanted`. */
function clickUntilState(browser: Browser, button: string, within: string, wanted: string[]): Promise<number> {
  return browser.executeAsync(
    (buttonSelector: string, scope: string, states: string[], done: (ms: number) => void) => {
      const start = performance.now();
      const reached = () => states.includes(document.querySelector(`${scope} .scope-state`)?.textContent ?? '');
      const observer = new MutationObserver(() => {
        if (!reached()) return;
        observer.disconnect();
        done(performance.now() - start);
      });
      observer.observe(document.body, { childList: true, subtree: true, characterData: true });
      document.querySelector<HTMLElement>(buttonSelector)!.click();
    },
    button,
    within,
    wanted,
  );
}

/**
 * The page's own time for a click: its handler, the render it causes (Preact renders in a
 * microtask of the same task) and the style and layout that render needs, forced at once.
 * Unlike the hold watch, a moment the system gave the web process no processor is not in it.
 */
const clickTaskTime = (browser: Browser, selector: string) =>
  browser.execute((buttonSelector: string) => {
    const button = document.querySelector<HTMLElement>(buttonSelector);
    if (!button) return null;
    const start = performance.now();
    button.click();
    return new Promise<number>((done) =>
      queueMicrotask(() =>
        queueMicrotask(() => {
          void document.body.getBoundingClientRect();
          done(performance.now() - start);
        }),
      ),
    );
  }, selector);

const stateOf = (browser: Browser, within: string) => browser.execute((scope: string) => document.querySelector(`${scope} .scope-state`)?.textContent ?? null, within);

async function typeServer(browser: Browser, port: number) {
  await (await browser.$('.scope-host')).setValue('127.0.0.1');
  await (await browser.$('.scope-port')).setValue(String(port));
}

it('measures connecting, the page thread per command, and state changes shown', async () => {
  const port = await freePort();
  const home = mkdtempSync(join(tmpdir(), 'astrolume-bench-indi-'));
  const indi: ChildProcess = spawn('indiserver', ['-p', String(port), '-u', join(home, 'indiserver.socket'), 'indi_simulator_telescope'], { detached: true, stdio: 'ignore', env: { ...process.env, HOME: home } });
  const app = await startApp({ env: { TZ: 'UTC' } });
  try {
    await waitFor('indiserver', async () => ((await accepts(port)) ? true : undefined), 10_000);
    const { browser } = app;
    await browser.setWindowSize(1280, 900);
    await enterConsole(browser);
    await clickSideLink(browser, 'Telescope');
    await waitInPage(browser, 'the telescope view', () => !!document.querySelector('.scope-server'));
    await typeServer(browser, port);

    const connected: number[] = [];
    const ready: number[] = [];
    const holds: Record<string, number[]> = { 'nothing (the same window, no click)': [], Connect: [], Disconnect: [], 'Point telescope': [], Abort: [], Sync: [] };
    for (let round = 0; round < ROUNDS; round++) {
      await startHoldWatch(browser);
      connected.push(await clickUntilState(browser, '.scope-connect', '.scope-server', ['Connected', 'Connecting the mount', 'Idle', 'Tracking']));
      const start = Date.now();
      await waitFor('the mount ready', async () => (['Idle', 'Tracking'].includes((await stateOf(browser, '.scope-server')) ?? '') ? true : undefined), 10_000);
      ready.push(connected.at(-1)! + (Date.now() - start));
      await browser.pause(200);
      holds.Connect.push(await stopHoldWatch(browser));
      await startHoldWatch(browser);
      await clickUntilState(browser, '.scope-connect', '.scope-server', ['Not connected']);
      await browser.pause(200);
      holds.Disconnect.push(await stopHoldWatch(browser));
    }
    await clickUntilState(browser, '.scope-connect', '.scope-server', ['Idle', 'Tracking', 'Connected', 'Connecting the mount']);
    await waitFor('the mount ready', async () => (['Idle', 'Tracking'].includes((await stateOf(browser, '.scope-server')) ?? '') ? true : undefined), 10_000);

    // Sirius from a place where it is high, so that no warning stands between click and slew.
    await search(browser, 'Sirius');
    await waitInPage(browser, 'a row', () => document.querySelectorAll('.content .trow:not(.head)').length > 0);
    await browser.execute(() => [...document.querySelectorAll<HTMLElement>('.content .trow:not(.head)')].find((r) => r.querySelector('.nm')?.firstChild?.textContent === 'Sirius')!.click());
    await waitInPage(browser, 'the panel', () => !!document.querySelector('.sky-panel .scope-point'));
    const longitude = ((((6.7525 - SiderealTime(MakeTime(new Date()))) * 15 + 540) % 360) - 180).toFixed(2);
    await (await browser.$('.place-change')).click();
    await (await browser.$('.pe-typed input')).setValue(`-17.00, ${longitude}`);
    await browser.keys([Key.Enter]);
    await waitInPage(browser, 'the typed place', () => !document.querySelector('.place-editor'));
    for (let round = 0; round < ROUNDS; round++) {
      // What the page's thread does anyway in such a window (the clock's tick, the bench's own scripts).
      await startHoldWatch(browser);
      await stateOf(browser, '.sky-panel');
      await browser.pause(300);
      holds['nothing (the same window, no click)'].push(await stopHoldWatch(browser));
      await startHoldWatch(browser);
      await clickUntilState(browser, '.sky-panel .scope-point', '.sky-panel', ['Slewing']);
      await browser.pause(300);
      holds['Point telescope'].push(await stopHoldWatch(browser));
      await startHoldWatch(browser);
      await clickUntilState(browser, '.sky-panel .scope-abort', '.sky-panel', ['Stopped']);
      await browser.pause(300);
      holds.Abort.push(await stopHoldWatch(browser));
    }

    // The page's own time per click, with the same commands.
    const tasks: Record<string, number[]> = { 'Point telescope': [], Abort: [], Sync: [], Disconnect: [], Connect: [] };
    const record = async (name: string, selector: string) => {
      const time = await clickTaskTime(browser, selector);
      if (time !== null) tasks[name].push(time);
    };
    for (let round = 0; round < ROUNDS; round++) {
      await record('Point telescope', '.sky-panel .scope-point');
      await waitFor('the slew', async () => ((await stateOf(browser, '.sky-panel')) === 'Slewing' ? true : undefined), 10_000);
      await browser.pause(300);
      await record('Abort', '.sky-panel .scope-abort');
      await waitFor('the stop', async () => ((await stateOf(browser, '.sky-panel')) === 'Stopped' ? true : undefined), 10_000);
    }
    // Sync last: it tells the mount it is on Sirius already, and a later slew there would be none.
    for (let round = 0; round < ROUNDS; round++) {
      await startHoldWatch(browser);
      await record('Sync', '.sky-panel .scope-sync');
      await browser.pause(300);
      holds.Sync.push(await stopHoldWatch(browser));
    }
    await clickSideLink(browser, 'Telescope');
    await waitInPage(browser, 'the telescope view', () => !!document.querySelector('.scope-server'));
    for (let round = 0; round < ROUNDS; round++) {
      await record('Disconnect', '.scope-connect');
      await waitFor('disconnected', async () => ((await stateOf(browser, '.scope-server')) === 'Not connected' ? true : undefined), 10_000);
      await record('Connect', '.scope-connect');
      await waitFor('the mount ready', async () => (['Idle', 'Tracking'].includes((await stateOf(browser, '.scope-server')) ?? '') ? true : undefined), 10_000);
    }

    // A mount of the bench's own, whose every change the bench times.
    let client: Socket | undefined;
    const mount = createServer((socket) => {
      client = socket;
      socket.on('error', () => undefined);
      socket.on('data', () => undefined);
      socket.write(
        '<defSwitchVector device="Bench Mount" name="CONNECTION" state="Ok" perm="rw" rule="OneOfMany"><defSwitch name="CONNECT">On</defSwitch><defSwitch name="DISCONNECT">Off</defSwitch></defSwitchVector>\n' +
          '<defNumberVector device="Bench Mount" name="EQUATORIAL_EOD_COORD" state="Idle" perm="rw"><defNumber name="RA" format="%f" min="0" max="24" step="0">1</defNumber><defNumber name="DEC" format="%f" min="-90" max="90" step="0">2</defNumber></defNumberVector>\n',
      );
    });
    await new Promise<void>((listening) => mount.listen(0, '127.0.0.1', listening));
    await clickSideLink(browser, 'Telescope');
    await waitInPage(browser, 'the telescope view', () => !!document.querySelector('.scope-server'));
    await clickUntilState(browser, '.scope-connect', '.scope-server', ['Not connected']);
    await typeServer(browser, (mount.address() as { port: number }).port);
    await clickUntilState(browser, '.scope-connect', '.scope-server', ['Idle']);
    await browser.execute(() => {
      const seen: { state: string; at: number }[] = [];
      (window as unknown as { statesSeen: typeof seen }).statesSeen = seen;
      const observer = new MutationObserver(() => {
        const state = document.querySelector('.scope-server .scope-state')?.textContent ?? '';
        if (seen.at(-1)?.state !== state) seen.push({ state, at: Date.now() });
      });
      observer.observe(document.body, { childList: true, subtree: true, characterData: true });
    });
    const delays: number[] = [];
    for (let round = 0; round < ROUNDS * 3; round++) {
      const busy = round % 2 === 0;
      const sent = Date.now();
      client!.write(`<setNumberVector device="Bench Mount" name="EQUATORIAL_EOD_COORD" state="${busy ? 'Busy' : 'Ok'}"><oneNumber name="RA">${1 + round * 1e-3}</oneNumber><oneNumber name="DEC">2</oneNumber></setNumberVector>\n`);
      const wanted = busy ? 'Slewing' : 'Idle';
      const shown = await waitFor(`${wanted} shown`, async () => {
        const seen = await browser.execute(() => (window as unknown as { statesSeen: { state: string; at: number }[] }).statesSeen.at(-1));
        return seen?.state === wanted ? seen.at : undefined;
      }, 5000);
      delays.push(shown - sent);
      await browser.pause(300);
    }
    mount.close();
    client?.destroy();

    console.log('-- telescope in the page (real engine, test flavour)');
    report('click Connect → "Connected" shown', connected, 1000);
    report('click Connect → mount ready ("Idle"/"Tracking")', ready, 1000);
    for (const [command, values] of Object.entries(holds)) report(`longest page-thread hold, ${command}`, values, 16);
    for (const [command, values] of Object.entries(tasks)) report(`page's own time for the click, ${command}`, values, 16);
    report("server's change of state → shown in the page", delays, 200);
    expect(delays).toHaveLength(ROUNDS * 3);
  } finally {
    await app.close();
    if (indi.pid) process.kill(-indi.pid, 'SIGKILL');
    rmSync(home, { recursive: true, force: true });
  }
});
