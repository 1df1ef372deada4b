import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startApp, type App } from './harness';

describe('pictures served from the store', () => {
  let app: App;
  beforeAll(async () => {
    app = await startApp();
  });
  afterAll(async () => {
    await app?.close();
  });

  /** Loads each path into an image element and reports its decoded size, or "error". */
  const load = (paths: string[]) =>
    app.browser.executeAsync((list: string[], done: (value: unknown) => void) => {
      Promise.all(
        list.map(
          (path) =>
            new Promise((settle) => {
              const image = new Image();
              image.onload = () => settle([path, `${image.naturalWidth}x${image.naturalHeight}`]);
              image.onerror = () => settle([path, 'error']);
              image.src = path;
            }),
        ),
      ).then(done);
    }, paths) as Promise<[string, string][]>;

  it('decode whatever their format under the ".jpg" name, non-ASCII ids included', async () => {
    const results = await load([
      '/images/mercury.jpg',
      '/images/mars.jpg',
      '/images/earth.jpg',
      '/images/betelgeuse.jpg',
      '/images/wise0855.jpg',
      '/images/anthe.jpg',
      '/images/ilmarë.jpg',
      '/images/gǃòʼéǃhú.jpg',
      '/images/splash.jpg',
    ]);
    for (const [path, size] of results) expect(size, path).toMatch(/^\d+x\d+$/);
    expect(Object.fromEntries(results)['/images/splash.jpg']).toBe('1420x1080');
  });

  it('are typed by their content, not their name', async () => {
    const types = await app.browser.executeAsync((done: (value: unknown) => void) => {
      const paths = ['/images/mercury.jpg', '/images/mars.jpg', '/images/earth.jpg', '/images/wise0855.jpg', '/videos/loading.mp4'];
      Promise.all(paths.map((path) => fetch(path).then((response) => response.headers.get('content-type')))).then(done);
    });
    expect(types).toEqual(['image/jpeg', 'image/png', 'image/webp', 'image/gif', 'video/mp4']);
  });

  it('leave an id without a picture undecodable: the host answers with the page document', async () => {
    const [[, result]] = await load(['/images/nosuchrecord.jpg']);
    expect(result).toBe('error');
    const type = await app.browser.executeAsync((done: (value: unknown) => void) => {
      fetch('/images/nosuchrecord.jpg').then((response) => done([response.status, response.headers.get('content-type')]));
    });
    expect(type).toEqual([200, 'text/html']);
  });

  it('share bytes between records that share a picture', async () => {
    const same = await app.browser.executeAsync((done: (value: unknown) => void) => {
      const bytes = (path: string) => fetch(path).then((response) => response.arrayBuffer()).then((buffer) => new Uint8Array(buffer).join());
      Promise.all([bytes('/images/wolf359.jpg'), bytes('/images/ross128.jpg')]).then(([a, b]) => done(a === b && a.length > 0));
    });
    expect(same).toBe(true);
  });
});
