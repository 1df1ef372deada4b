import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { automationBinary, releaseBinary, repoRoot, startApp, threadNames, webProcessIds, type App } from './harness';

describe('the host window and page serving', () => {
  let app: App;
  beforeAll(async () => {
    app = await startApp();
  });
  afterAll(async () => {
    await app?.close();
  });

  it('opens at 1280 × 840 and will not shrink below 900 × 640', async () => {
    const { browser } = app;
    const inner = await browser.execute(() => [window.innerWidth, window.innerHeight]);
    expect(inner).toEqual([1280, 840]);
    await browser.setWindowSize(500, 300);
    const shrunk = await browser.execute(() => [window.innerWidth, window.innerHeight]);
    expect(shrunk).toEqual([900, 640]);
    await browser.setWindowSize(1280, 840);
  });

  it('is titled Astrolume, window and document, with the class its launcher expects', async () => {
    expect(await app.browser.getTitle()).toBe('Astrolume');
    const windows = spawnSync('xwininfo', ['-root', '-tree'], { encoding: 'utf8' }).stdout;
    // Instance and class: the application id, and the launcher's StartupWMClass.
    const launcher = readFileSync(resolve(repoRoot, 'data/io.github.astrolume.Astrolume.desktop'), 'utf8');
    const startupClass = /^StartupWMClass=(.+)$/m.exec(launcher)?.[1];
    expect(startupClass).toBe('Io.github.astrolume.Astrolume');
    expect(windows).toContain(`"Astrolume": ("io.github.astrolume.Astrolume" "${startupClass}")`);
  });

  it('runs the script and style sheet from the store', async () => {
    const page = await app.browser.execute(() => ({
      origin: location.origin,
      background: getComputedStyle(document.body).backgroundColor,
      // The page document's own inline script (night vision before the first paint) has no address.
      scripts: [...document.scripts].filter((script) => script.src).map((script) => new URL(script.src).pathname),
      rootFilled: document.getElementById('root')!.childElementCount > 0,
    }));
    expect(page.origin).toBe('quill://localhost');
    expect(page.background).toBe('rgb(10, 12, 15)');
    expect(page.scripts[0]).toMatch(/^\/assets\/index-[\w-]+\.js$/);
    expect(page.rootFilled).toBe(true);
  });

  it('draws the page without compositing: the web process runs no compositor and no rasteriser', () => {
    const [webProcess] = webProcessIds(app.home);
    const threads = threadNames(webProcess);
    expect(threads).toContain('EventDispatcher'); // the web process's own threads are readable
    // Composited, the engine adds its compositor ("ThreadedCompositor", of which the system
    // keeps the last 15 characters), its raster workers and, without a GPU, Mesa's
    // software rasteriser.
    expect(threads.filter((name) => /Compositor|Skia|llvmpipe|gldisplay/.test(name))).toEqual([]);
  });

  it('answers unknown paths with the page document and SVGs by their extension', async () => {
    const answers = await app.browser.executeAsync((done: (value: unknown) => void) => {
      const probe = async (path: string) => {
        const response = await fetch(path);
        const body = await response.text();
        return { status: response.status, type: response.headers.get('content-type'), doctype: body.startsWith('<!doctype html>') };
      };
      Promise.all([probe('/images/missing.jpg'), probe('/quill'), probe('/quill.svg')]).then(done);
    });
    expect(answers).toEqual([
      { status: 200, type: 'text/html', doctype: true },
      { status: 200, type: 'text/html', doctype: true },
      { status: 200, type: 'image/svg+xml', doctype: false },
    ]);
  });

  it('ends with status 0 when its window closes', async () => {
    const status = await app.close();
    expect(status).toBe(0);
  });
});

describe('without a display', () => {
  const env = { ...process.env };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const run = (binary: string, args: string[]) => spawnSync(binary, args, { env, encoding: 'utf8', timeout: 30_000 });

  it('stops with the toolkit message and status 101', () => {
    const result = run(releaseBinary, []);
    expect(result.status).toBe(101);
    expect(result.stderr).toMatch(/^Failed to initialize gtk backend!/);
  });

  describe.each([
    ['the program', releaseBinary],
    ['the test flavour', automationBinary],
  ])('%s answers its options', (_, binary) => {
    it('--version with the software-centre entry\'s newest release', () => {
      const metainfo = readFileSync(resolve(binary, '../data/io.github.astrolume.Astrolume.metainfo.xml'), 'utf8');
      const release = /<release version="([^"]+)"/.exec(metainfo)?.[1];
      expect(release).toMatch(/^\d+\.\d+\.\d+/);
      const result = run(binary, ['--version']);
      expect([result.status, result.stdout, result.stderr]).toEqual([0, `astrolume ${release}\n`, '']);
    });

    it('--help with the usage, the environment and the folders it keeps data in', () => {
      const result = run(binary, ['--help']);
      expect([result.status, result.stderr]).toEqual([0, '']);
      expect(result.stdout).toMatch(/^Usage: astrolume \[OPTION\]\n/);
      for (const text of ['--version', 'DISPLAY', 'XDG_DATA_HOME', 'TZ', '$XDG_DATA_HOME/io.github.astrolume.Astrolume/']) {
        expect(result.stdout).toContain(text);
      }
    });

    it('refuses an unknown option or an argument in one line with status 2', () => {
      for (const [args, line] of [
        [['--fullscreen'], "astrolume: unknown option '--fullscreen'; see astrolume --help\n"],
        [['M31'], "astrolume: unexpected argument 'M31'; see astrolume --help\n"],
      ] as const) {
        const result = run(binary, [...args]);
        expect([result.status, result.stdout, result.stderr]).toEqual([2, '', line]);
      }
    });
  });
});
