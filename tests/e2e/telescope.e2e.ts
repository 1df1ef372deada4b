// The telescope in the real program against the real INDI server and its telescope
// simulator on a free loopback port: connect from the console, point at Sirius from its
// record and check, with indi_getprop apart from the program, that the simulator ends on
// Sirius's place of date; stop a slew with Abort; kill the server during a slew and
// connect again once it is back; a server of the test's own that sends garbage or never
// ends an element. The place is chosen so that Sirius stands near the meridian when the
// test runs, whatever the hour.
import { spawn, execFile, execFileSync, type ChildProcess } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createConnection, createServer, type Server, type Socket } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { Rotation_EQJ_EQD, RotateVector, SiderealTime, MakeTime, Vector, EquatorFromVector } from 'astronomy-engine';
import { Key } from 'webdriverio';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { clickSideLink, enterConsole, openRecordNamed, scrollUnderTopLine } from './console-page';
import { screenshot, startApp, waitFor, waitInPage, type App, type Browser } from './harness';
import { paint } from './pixels';

const SIMULATOR = 'Telescope Simulator';
/** Sirius, J2000 (the Bright Star Catalogue's place, as the console's catalogue has it). */
const SIRIUS_J2000 = { ra: (6 + 45 / 60 + 8.917 / 3600), dec: -(16 + 42 / 60 + 58.02 / 3600) };

type Sky = { ra: number; dec: number };

function separationDegrees(a: Sky, b: Sky): number {
  const r = Math.PI / 180;
  const [ra1, dec1, ra2, dec2] = [a.ra * 15 * r, a.dec * r, b.ra * 15 * r, b.dec * r];
  const h = Math.sin((dec2 - dec1) / 2) ** 2 + Math.cos(dec1) * Math.cos(dec2) * Math.sin((ra2 - ra1) / 2) ** 2;
  return (2 * Math.asin(Math.min(1, Math.sqrt(h)))) / r;
}

/** A J2000 place carried to the true equator and equinox of `time` by the ephemeris library, apart from the host's own arithmetic. */
function ofDate(j2000: Sky, time: Date): Sky {
  const r = Math.PI / 180;
  const when = MakeTime(time);
  const [ra, dec] = [j2000.ra * 15 * r, j2000.dec * r];
  const vector = new Vector(Math.cos(dec) * Math.cos(ra), Math.cos(dec) * Math.sin(ra), Math.sin(dec), when);
  const turned = EquatorFromVector(RotateVector(Rotation_EQJ_EQD(when), vector));
  return { ra: turned.ra, dec: turned.dec };
}

/** A free TCP port on the loopback interface. */
function freePort(): Promise<number> {
  return new Promise((done, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => done(typeof address === 'object' && address ? address.port : 0));
    });
  });
}

function accepts(port: number): Promise<boolean> {
  return new Promise((done) => {
    const socket = createConnection({ host: '127.0.0.1', port });
    socket.once('connect', () => {
      socket.destroy();
      done(true);
    });
    socket.once('error', () => done(false));
  });
}

/** indiserver with the telescope simulator, in a process group of its own so that a kill takes the driver too. */
class IndiServer {
  private process: ChildProcess | undefined;
  private readonly home = mkdtempSync(join(tmpdir(), 'astrolume-indi-'));
  /** The server's command FIFO, through which a driver is stopped or started while the server runs. */
  private readonly fifo = join(this.home, 'commands');
  constructor(readonly port: number) {
    execFileSync('mkfifo', [this.fifo]);
  }

  async start(): Promise<void> {
    // A local socket of its own: every server binds /tmp/indiserver unless told otherwise,
    // and one already running there would stop this one from starting.
    const socket = join(this.home, 'indiserver.socket');
    this.process = spawn('indiserver', ['-p', String(this.port), '-u', socket, '-f', this.fifo, 'indi_simulator_telescope'], {
      detached: true,
      stdio: 'ignore',
      env: { ...process.env, HOME: this.home },
    });
    await waitFor('indiserver to listen', async () => ((await accepts(this.port)) ? true : undefined), 10_000);
  }

  kill(): void {
    if (this.process?.pid) {
      try {
        process.kill(-this.process.pid, 'SIGKILL');
      } catch {
        // Already gone.
      }
    }
    this.process = undefined;
  }

  driver(command: 'start' | 'stop'): void {
    writeFileSync(this.fifo, `${command} indi_simulator_telescope\n`);
  }

  /** EQUATORIAL_EOD_COORD read by indi_getprop, a client apart from the program. */
  async mountPosition(): Promise<Sky> {
    const { stdout } = await promisify(execFile)('indi_getprop', ['-p', String(this.port), '-t', '3', `${SIMULATOR}.EQUATORIAL_EOD_COORD.*`]);
    const value = (name: string) => Number(stdout.match(new RegExp(`\\.${name}=(\\S+)`))?.[1]);
    const position = { ra: value('RA'), dec: value('DEC') };
    if (!Number.isFinite(position.ra) || !Number.isFinite(position.dec)) throw new Error(`indi_getprop read nothing: ${stdout}`);
    return position;
  }

  dispose(): void {
    this.kill();
    rmSync(this.home, { recursive: true, force: true });
  }
}

/** Opens a record by name and waits for its sky panel's telescope part. */
async function openRecord(browser: Browser, name: string): Promise<void> {
  await openRecordNamed(browser, name);
  await waitInPage(browser, `the record of ${name}`, () => !!document.querySelector('.sky-panel .scope'));
}

/** The telescope's part of the page: its state word, the line after it, its error, the buttons it offers. */
function scope(browser: Browser, within = '.scope') {
  return browser.execute((selector: string) => {
    const part = document.querySelector(selector);
    if (!part) return null;
    return {
      state: part.querySelector('.scope-state')?.textContent ?? null,
      line: part.querySelector('.scope-line')?.textContent ?? null,
      // Not "error": WebdriverIO takes a script's result with that member for a failure of the driver.
      problem: part.querySelector('.scope-error')?.textContent ?? null,
      buttons: [...part.querySelectorAll('button')].map((button) => button.textContent),
      confirm: part.querySelector('[role=alertdialog]')?.textContent ?? null,
    };
  }, within);
}

async function waitForState(browser: Browser, wanted: string | RegExp, ms = 120_000, within = '.scope') {
  return waitFor(
    `the telescope to say ${wanted}`,
    async () => {
      const found = await scope(browser, within);
      const state = found?.state ?? '';
      return (typeof wanted === 'string' ? state === wanted : wanted.test(state)) ? found : undefined;
    },
    ms,
  );
}

/** Waits for the telescope view to show an error that names `server`. */
function waitForError(browser: Browser, server: string) {
  return waitFor(`an error about ${server}`, async () => {
    const found = await scope(browser, '.scope-server');
    return found?.problem?.includes(server) ? found : undefined;
  }, 20_000);
}

async function clickButton(browser: Browser, selector: string): Promise<void> {
  await (await browser.$(selector)).click();
}

/** Connects from the telescope view to a server on this machine's loopback interface. */
async function connectTo(browser: Browser, port: number): Promise<void> {
  await clickSideLink(browser, 'Telescope');
  await waitInPage(browser, 'the telescope view', () => !!document.querySelector('.scope-server'));
  const linked = await browser.execute(() => document.querySelector('.scope-connect')?.textContent === 'Disconnect');
  if (linked) {
    await clickButton(browser, '.scope-connect');
    await waitInPage(browser, 'the connection dropped', () => document.querySelector('.scope-connect')?.textContent === 'Connect');
  }
  await (await browser.$('.scope-host')).setValue('127.0.0.1');
  await (await browser.$('.scope-port')).setValue(String(port));
  await clickButton(browser, '.scope-connect');
}

/** Chooses a place from which Sirius stands near the meridian now, 17° south: high up at any hour. */
async function placeUnderSirius(browser: Browser): Promise<void> {
  const siderealHours = SiderealTime(MakeTime(new Date()));
  const longitude = ((((SIRIUS_J2000.ra - siderealHours) * 15 + 540) % 360) - 180).toFixed(2);
  await clickButton(browser, '.place-change');
  const typed = await browser.$('.pe-typed input');
  await typed.setValue(`-17.00, ${longitude}`);
  await browser.keys([Key.Enter]);
  await waitInPage(browser, 'the typed place', () => !document.querySelector('.place-editor'));
}

const scrollToScope = (browser: Browser) => scrollUnderTopLine(browser, '.sky-panel');

describe('pointing the telescope through the real INDI server', () => {
  let app: App;
  let indi: IndiServer;
  const fakes: Server[] = [];
  beforeAll(async () => {
    indi = new IndiServer(await freePort());
    await indi.start();
    app = await startApp({ env: { TZ: 'UTC' } });
    await app.browser.setWindowSize(1280, 900);
    await enterConsole(app.browser);
  });
  afterAll(async () => {
    await app?.close();
    indi?.dispose();
    for (const fake of fakes) fake.close();
  });

  it('connects, points at Sirius and ends on its place of date, tracking', async () => {
    const { browser } = app;
    await openRecord(browser, 'Sirius');
    // Nothing is connected yet: the panel offers the settings instead of pointing.
    expect(await scope(browser)).toMatchObject({ state: 'Not connected', buttons: ['Connect a telescope'] });
    await placeUnderSirius(browser);

    await connectTo(browser, indi.port);
    await waitForState(browser, /^(Idle|Tracking)$/, 20_000, '.scope-server');
    expect(await browser.execute(() => (document.querySelector('.scope-device') as HTMLSelectElement).value)).toBe(SIMULATOR);
    expect(JSON.parse((await browser.execute(() => localStorage.getItem('astrolume_telescope')))!)).toEqual({
      host: '127.0.0.1',
      port: indi.port,
      device: SIMULATOR,
    });

    await openRecord(browser, 'Sirius');
    await scrollToScope(browser);
    await clickButton(browser, '.scope-point');
    const slewing = await waitForState(browser, 'Slewing', 10_000);
    expect(slewing.line).toMatch(/^Slewing · to Sirius( · \d+%)?$/);
    // The Abort button takes the focus as the slew starts, so Enter stops the mount at once.
    expect(await browser.execute(() => document.activeElement?.classList.contains('scope-abort'))).toBe(true);
    await waitInPage(browser, 'the progress of the slew', () => !!document.querySelector('.scope [role=progressbar]'), 10_000);
    await screenshot(browser, 'record-telescope-slewing-day');

    const tracking = await waitForState(browser, 'Tracking');
    expect(tracking.line).toBe('Tracking · Sirius');
    expect(tracking.problem).toBeNull();
    const pointed = await indi.mountPosition();
    const expected = ofDate(SIRIUS_J2000, new Date());
    const errorArcseconds = separationDegrees(pointed, expected) * 3600;
    console.log(`pointing error against the simulator: ${errorArcseconds.toFixed(2)}″ (mount ${pointed.ra} h ${pointed.dec}°)`);
    expect(errorArcseconds).toBeLessThan(60);
    expect(separationDegrees(SIRIUS_J2000, expected) * 3600).toBeGreaterThan(60); // J2000 itself would have missed
    expect(await browser.execute(() => document.querySelector('.scope-position')?.textContent)).toMatch(/^Mount at 06h 4\dm \d\ds · −16° \d\d′ \d\d″ \(of date\)$/);
    await screenshot(browser, 'record-telescope-tracking-day');
  });

  it('warns before pointing at the Sun, naming the danger, and sends nothing when cancelled', async () => {
    const { browser } = app;
    const before = await indi.mountPosition();
    await openRecord(browser, 'Sun');
    await scrollToScope(browser);
    await clickButton(browser, '.scope-point');
    const warned = await waitFor('the warning', async () => (await scope(browser))?.confirm ?? undefined);
    expect(warned).toMatch(/^Danger: the Sun/);
    expect(warned).toMatch(/This is the Sun\..*blinds anyone at the eyepiece/);
    // Cancel holds the focus: Enter cancels.
    expect(await browser.execute(() => document.activeElement?.textContent)).toBe('Cancel');
    await screenshot(browser, 'record-telescope-sun-warning');
    await browser.keys([Key.Enter]);
    await waitInPage(browser, 'the warning gone', () => !document.querySelector('.scope [role=alertdialog]'));
    await browser.pause(1500);
    expect((await scope(browser))!.state).toBe('Tracking');
    expect(separationDegrees(await indi.mountPosition(), before) * 3600).toBeLessThan(1);
  });

  it('stops a slew with Abort, from the keyboard', async () => {
    const { browser } = app;
    await openRecord(browser, 'Eta Carinae');
    await clickButton(browser, '.scope-point');
    await waitForState(browser, 'Slewing', 10_000);
    await browser.pause(1000);
    await browser.keys([Key.Enter]); // the focus is on Abort
    const stopped = await waitForState(browser, 'Stopped', 10_000);
    expect(stopped.line).toBe('Stopped · short of Eta Carinae');
    expect(stopped.problem).toBeNull();
    const first = await indi.mountPosition();
    await browser.pause(2000);
    const later = await indi.mountPosition();
    const etaCarinae = ofDate({ ra: 10 + 45 / 60 + 3.6 / 3600, dec: -(59 + 41 / 60 + 4 / 3600) }, new Date());
    expect(separationDegrees(later, etaCarinae)).toBeGreaterThan(5); // 60° from Sirius, stopped a second out
    expect(separationDegrees(later, first)).toBeLessThan(0.1); // and stays there
  });

  it('says the server went away during the slew, goes on, and connects again once the server is back', async () => {
    const { browser } = app;
    await openRecord(browser, 'Sirius');
    await clickButton(browser, '.scope-point');
    await waitForState(browser, 'Slewing', 10_000);
    indi.kill();
    const lost = await waitForState(browser, 'Not connected', 10_000);
    expect(lost.problem).toMatch(new RegExp(`^The INDI server at 127\\.0\\.0\\.1:${indi.port} .* during the slew$`));
    // The rest of the program goes on.
    await clickSideLink(browser, 'Tonight');
    await waitInPage(browser, 'the Tonight view', () => document.querySelector('h1')?.textContent === 'Tonight');

    await indi.start();
    await connectTo(browser, indi.port);
    await waitForState(browser, /^(Idle|Tracking)$/, 20_000, '.scope-server');
    await clickSideLink(browser, 'Night Vision');
    await openRecord(browser, 'Sirius');
    await scrollToScope(browser);
    await clickButton(browser, '.scope-point');
    await waitForState(browser, 'Slewing', 10_000);
    await waitInPage(browser, 'the progress of the slew', () => !!document.querySelector('.scope [role=progressbar]'), 10_000);
    const slewingNight = await screenshot(browser, 'record-telescope-slewing-night');
    // The slew's bar, its Abort and the badge in the top line are red on black like the rest.
    expect((await paint(browser, [], readFileSync(slewingNight).toString('base64'))).notRed).toBe(0);
    await waitForState(browser, 'Tracking');
    expect(separationDegrees(await indi.mountPosition(), ofDate(SIRIUS_J2000, new Date())) * 3600).toBeLessThan(60);
    await screenshot(browser, 'record-telescope-tracking-night');
    await clickSideLink(browser, 'Night Vision');
  });

  it('says the mount left the server during the slew, and drives it again once its driver is back', async () => {
    const { browser } = app;
    await openRecord(browser, 'Eta Carinae');
    await clickButton(browser, '.scope-point');
    await waitForState(browser, 'Slewing', 10_000);
    indi.driver('stop');
    const gone = await waitFor('the mount gone', async () => {
      const found = await scope(browser);
      return found?.problem ? found : undefined;
    }, 10_000);
    expect(gone.problem).toBe('The mount “Telescope Simulator” left the INDI server during the slew');
    expect(gone.state).toBe('Connected');
    expect(gone.buttons).toEqual(['Settings']); // nothing to point until a mount is back

    indi.driver('start');
    // The mount chosen before is selected again by itself as the server offers it.
    await waitForState(browser, /^(Idle|Tracking)$/, 20_000);
    await clickButton(browser, '.scope-point');
    await waitForState(browser, 'Slewing', 10_000);
    await clickButton(browser, '.scope-abort');
    await waitForState(browser, 'Stopped', 10_000);
  });

  it('shows a mount in alert with its own message', async () => {
    const { browser } = app;
    // A mount that takes every slew and reports it failed, as a stalled motor would.
    const alerting = createServer((socket) => {
      socket.on('error', () => undefined);
      socket.write(
        '<defSwitchVector device="Stalled Mount" name="CONNECTION" state="Ok" perm="rw" rule="OneOfMany"><defSwitch name="CONNECT">On</defSwitch><defSwitch name="DISCONNECT">Off</defSwitch></defSwitchVector>\n' +
          '<defNumberVector device="Stalled Mount" name="EQUATORIAL_EOD_COORD" state="Idle" perm="rw"><defNumber name="RA" format="%f" min="0" max="24" step="0">0</defNumber><defNumber name="DEC" format="%f" min="-90" max="90" step="0">-60</defNumber></defNumberVector>\n',
      );
      socket.on('data', (bytes) => {
        if (!bytes.toString().includes('newNumberVector')) return;
        socket.write('<setNumberVector device="Stalled Mount" name="EQUATORIAL_EOD_COORD" state="Alert" message="Slew failed: the RA motor stalled"><oneNumber name="RA">0</oneNumber><oneNumber name="DEC">-60</oneNumber></setNumberVector>\n');
      });
    });
    fakes.push(alerting);
    await new Promise<void>((listening) => alerting.listen(0, '127.0.0.1', listening));
    await connectTo(browser, (alerting.address() as { port: number }).port);
    await waitForState(browser, 'Idle', 10_000, '.scope-server');
    await openRecord(browser, 'Sirius');
    await clickButton(browser, '.scope-point');
    const alert = await waitForState(browser, 'Alert', 10_000);
    expect(alert.line).toBe('Alert · “Stalled Mount”');
    expect(await browser.execute(() => document.querySelector('.scope .scope-message')?.textContent)).toMatch(/Slew failed: the RA motor stalled/);
  });

  it('tells a server that sends garbage, or an element without end, with a clear error', async () => {
    const { browser } = app;
    const fakeServer = async (talk: (socket: Socket) => void): Promise<number> => {
      const server = createServer(talk);
      fakes.push(server);
      await new Promise<void>((listening) => server.listen(0, '127.0.0.1', listening));
      return (server.address() as { port: number }).port;
    };
    const garbage = await fakeServer((socket) => {
      socket.on('error', () => undefined);
      socket.write('<<<this is not INDI & not XML>>>\n');
    });
    await connectTo(browser, garbage);
    const refused = await waitForError(browser, `127.0.0.1:${garbage}`);
    expect(refused.state).toBe('Not connected');
    expect(refused.problem).toMatch(new RegExp(`^The INDI server at 127\\.0\\.0\\.1:${garbage} sent malformed XML at byte \\d+: `));

    const endless = await fakeServer((socket) => {
      socket.on('error', () => undefined);
      const chunk = 'x'.repeat(64 * 1024);
      socket.write('<defTextVector device="');
      const more = () => {
        while (!socket.destroyed && socket.write(chunk));
      };
      socket.on('drain', more);
      more();
    });
    await connectTo(browser, endless);
    const cut = await waitForError(browser, `127.0.0.1:${endless}`);
    expect(cut.state).toBe('Not connected');
    expect(cut.problem).toMatch(new RegExp(`^The INDI server at 127\\.0\\.0\\.1:${endless} sent .*larger than`));

    // The program is whole: the record view and a real server still work.
    await connectTo(browser, indi.port);
    await waitForState(browser, /^(Idle|Tracking)$/, 20_000, '.scope-server');
    await screenshot(browser, 'telescope-settings');
  });
});

describe('the stored telescope settings', () => {
  let app: App | undefined;
  afterAll(async () => {
    await app?.close();
  });

  it('keeps an unreadable setting aside and starts not connected, the defaults in the fields', async () => {
    const first = await startApp();
    await enterConsole(first.browser);
    const unreadable = '{"host":"observatory.local","port":99999';
    await first.browser.execute((text: string) => localStorage.setItem('astrolume_telescope', text), unreadable);
    const home = first.home;
    await first.close();

    app = await startApp({ home });
    const { browser } = app;
    await enterConsole(browser);
    await clickSideLink(browser, 'Telescope');
    await waitInPage(browser, 'the telescope view', () => !!document.querySelector('.scope-server'));
    expect(await scope(browser, '.scope-server')).toMatchObject({ state: 'Not connected', problem: null, buttons: ['Connect'] });
    const fields = await browser.execute(() => [
      document.querySelector<HTMLInputElement>('.scope-host')!.value,
      document.querySelector<HTMLInputElement>('.scope-port')!.value,
    ]);
    expect(fields).toEqual(['localhost', '7624']);
    const stored = await browser.execute(() => [localStorage.getItem('astrolume_telescope'), localStorage.getItem('astrolume_telescope_unreadable')]);
    expect(stored).toEqual([null, unreadable]);
  });
});

describe('quiet spells longer than the engine keeps a script context', () => {
  let app: App | undefined;
  let indi: IndiServer | undefined;
  afterAll(async () => {
    await app?.close();
    indi?.dispose();
  });

  // The engine retires the script context a message came in after about ten quiet seconds.
  // The page's watch waits in the host through such spells; whatever answers it then (a
  // Connect, or the watch's own longest wait) must find the program whole.
  it('connects after twelve quiet seconds, waits twelve more, and stays up', async () => {
    indi = new IndiServer(await freePort());
    await indi.start();
    app = await startApp({ env: { TZ: 'UTC' } });
    const { browser } = app;
    await enterConsole(browser);
    // A refused connection changes the status twice, so the page's watch comes in again now.
    const refused = await freePort();
    await connectTo(browser, refused);
    await waitForError(browser, `127.0.0.1:${refused}`);
    await browser.pause(12_000);
    await (await browser.$('.scope-port')).setValue(String(indi.port));
    await clickButton(browser, '.scope-connect');
    await waitForState(browser, /^(Idle|Tracking)$/, 20_000, '.scope-server');
    await browser.pause(12_000);
    // Whatever went wrong inside the engine shows a little later, while it serves the driver.
    for (const name of ['Sirius', 'Polaris', 'Sirius', 'Polaris']) await openRecord(browser, name);
    expect(await app.close()).toBe(0);
    app = undefined;
  });
});
