import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { remote } from 'webdriverio';

export const repoRoot = resolve(__dirname, '../..');
export const automationBinary = resolve(repoRoot, process.env.ASTROLUME_BUILD_DIR ?? 'build', 'astrolume-automation');
export const releaseBinary = resolve(repoRoot, process.env.ASTROLUME_BUILD_DIR ?? 'build', 'astrolume');
const exitRecorder = resolve(__dirname, 'fixtures/record-exit.sh');

/** The web processes the engine started for the program running with this HOME. */
export function webProcessIds(home: string): number[] {
  const found: number[] = [];
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      if (readFileSync(`/proc/${pid}/comm`, 'utf8').trim() !== 'WebKitWebProces') continue;
      if (readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(`HOME=${home}`)) found.push(Number(pid));
    } catch {
      // The process ended between listing and reading.
    }
  }
  return found;
}

/** The names of the threads of one process. */
export function threadNames(pid: number): string[] {
  try {
    return readdirSync(`/proc/${pid}/task`).map((task) => readFileSync(`/proc/${pid}/task/${task}/comm`, 'utf8').trim());
  } catch {
    return [];
  }
}

export type Browser = WebdriverIO.Browser;

export interface AppOptions {
  /** A data home from an earlier run, to see what the program kept; a fresh one otherwise. */
  home?: string;
  /** Extra environment for the program (PATH for stand-in launchers, base addresses …). */
  env?: Record<string, string>;
}

export interface App {
  browser: Browser;
  /** The HOME given to the program; pass it to a later start to restart "the same" user. */
  home: string;
  /** What the driver and the program have written to standard error so far. */
  stderr(): string;
  /** Ends the session, which closes the window; resolves with the program's exit status. */
  close(): Promise<number | undefined>;
}

async function freePort(): Promise<number> {
  return new Promise((done, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => done(typeof address === 'object' && address ? address.port : 0));
    });
  });
}

export async function waitFor<T>(what: string, probe: () => T | undefined | Promise<T | undefined>, ms = 20_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await probe();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((wake) => setTimeout(wake, 100));
  }
}

async function portOpen(port: number): Promise<boolean> {
  try {
    const response = await fetch(`http://127.0.0.1:${port}/status`);
    return response.ok;
  } catch {
    return false;
  }
}

export function newHome(): string {
  return mkdtempSync(join(tmpdir(), 'astrolume-e2e-'));
}

/** Starts the test flavour of the program under WebKitWebDriver. */
export async function startApp(options: AppOptions = {}): Promise<App> {
  if (!existsSync(automationBinary)) throw new Error(`${automationBinary} is missing: build the project first`);
  const home = options.home ?? newHome();
  const exitFile = join(home, 'exit-status');
  rmSync(exitFile, { force: true });
  const port = await freePort();
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
    ASTROLUME_BINARY: automationBinary,
    ASTROLUME_EXIT_FILE: exitFile,
    ...options.env,
  };
  let stderr = '';
  const driver: ChildProcess = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  driver.stderr?.on('data', (chunk: Buffer) => (stderr += chunk.toString()));
  driver.stdout?.on('data', (chunk: Buffer) => (stderr += chunk.toString()));
  await waitFor('WebKitWebDriver', async () => ((await portOpen(port)) ? true : undefined));

  const browser = await remote({
    hostname: '127.0.0.1',
    port,
    path: '/',
    logLevel: 'error',
    capabilities: {
      // @ts-expect-error: the WebKitGTK options are not in WebdriverIO's capability types
      'webkitgtk:browserOptions': { binary: exitRecorder, args: [] },
    },
  });

  // The console's script runs once the title card has been painted, after the
  // document has loaded; it names the document when it starts.
  await waitInPage(browser, 'the console script', () => document.title === 'Astrolume');

  let closed: Promise<number | undefined> | undefined;
  return {
    browser,
    home,
    stderr: () => stderr,
    async close() {
      if (closed) return closed;
      closed = endSession();
      return closed;
    },
  };

  async function endSession(): Promise<number | undefined> {
    await browser.deleteSession().catch(() => undefined);
    const status = await waitFor('the program to exit', () =>
      existsSync(exitFile) ? Number(readFileSync(exitFile, 'utf8').trim()) : undefined,
    ).catch(() => undefined);
    driver.kill('SIGTERM');
    return status;
  }
}

/** Waits until `script` (run in the page) returns something other than undefined or false. */
export async function waitInPage<T>(browser: Browser, what: string, script: () => T, ms = 15_000): Promise<T> {
  return waitFor(what, async () => {
    const value = await browser.execute(script);
    return value === undefined || value === null || value === false ? undefined : (value as T);
  }, ms);
}

/** Gives the page a frame to paint, then saves a screenshot under tests/e2e/.artifacts/. */
export async function screenshot(browser: Browser, name: string): Promise<string> {
  await browser.pause(300);
  const file = resolve(__dirname, '.artifacts', `${name}.png`);
  const { mkdirSync } = await import('node:fs');
  mkdirSync(resolve(__dirname, '.artifacts'), { recursive: true });
  await browser.saveScreenshot(file);
  return file;
}
