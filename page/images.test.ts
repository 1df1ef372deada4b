import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { shippedCatalog } from './catalog/assemble';

const IMAGES = join(__dirname, 'images');
const VIDEO = join(__dirname, 'videos', 'loading.mp4');

// Pictures of sections and sub-classes, the backdrop and the title card: served
// like any asset but named by no record.
const OTHER_NAMES = `active apollo artemis asteroidrovers asteroids background barred blackholes carbon chthonian
clusters comets constellations dwarf dwarfplanets elliptical exoplanet galaxies galaxyclusters gasgiants icegiants
intermediate-mass irregular kepler452b lava lenticular lunar magnetars marsrovers micro-primordial moonrovers moons
nebulae nonzodiac ocean other planets primary protoplanet pulsars quasars rogue rovers smaller spacecrafts spiral
splash starclusters stars stellar-mass supermassive supernovae telescopes terrestrial unbarred voyagers zodiac`.split(/\s+/);

const IDENTICAL_GROUPS = [
  ['alphacentauria', 'alphacentaurib'], ['alnilam', 'rigel'], ['deneb', '61cygni'], ['procyona', 'procyonb'],
  ['wolf359', 'ross128'], ['k2141b', 'gliese581', '55cancrie'], ['leda', 's2011j2'], ['s2011j1', 's2007s2'],
  ['s2003j10', 's2003j3'], ['surtur', 'suttungr'], ['s20141302', 's20141301', 's20031301'], ['sun', 'stars'],
  ['earth', 'planets'], ['pluto', 'dwarfplanets'], ['vesta', 'protoplanet'], ['crab', 'supernovae'],
  ['hale-bopp', 'comets'], ['apolllrv', 'lunar'], ['nebulae', 'other'],
];

const recordIds = [...new Set(shippedCatalog().map((r) => r.id))];
const picture = (name: string) => readFileSync(join(IMAGES, `${name}.jpg`));
const bytesOf = (names: string[]) => names.reduce((sum, n) => sum + statSync(join(IMAGES, `${n}.jpg`)).size, 0);

type Format = 'jpeg' | 'png' | 'webp' | 'gif' | 'unknown';

function formatOf(data: Buffer): Format {
  if (data[0] === 0xff && data[1] === 0xd8 && data[2] === 0xff) return 'jpeg';
  if (data.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]))) return 'png';
  if (data.toString('latin1', 0, 4) === 'RIFF' && data.toString('latin1', 8, 12) === 'WEBP') return 'webp';
  if (data.toString('latin1', 0, 6) === 'GIF89a' || data.toString('latin1', 0, 6) === 'GIF87a') return 'gif';
  return 'unknown';
}

/** Width and height from a PNG header or a JPEG frame header. */
function dimensions(data: Buffer): [number, number] {
  if (formatOf(data) === 'png') return [data.readUInt32BE(16), data.readUInt32BE(20)];
  let at = 2;
  while (at < data.length) {
    const marker = data[at + 1];
    const length = data.readUInt16BE(at + 2);
    if (marker >= 0xc0 && marker <= 0xc2) return [data.readUInt16BE(at + 7), data.readUInt16BE(at + 5)];
    at += 2 + length;
  }
  throw new Error('no frame header');
}

/** Top-level boxes of an ISO base media file, in file order. */
function topLevelBoxes(data: Buffer): { type: string; start: number; size: number }[] {
  const boxes = [];
  for (let at = 0; at + 8 <= data.length; ) {
    const size = data.readUInt32BE(at);
    const type = data.toString('latin1', at + 4, at + 8);
    boxes.push({ type, start: at, size });
    if (size < 8) break;
    at += size;
  }
  return boxes;
}

describe('picture inventory', () => {
  const files = readdirSync(IMAGES);

  it('holds one picture per record id and per other name, nothing else', () => {
    expect(recordIds).toHaveLength(498);
    expect(OTHER_NAMES).toHaveLength(57);
    const expected = [...recordIds, ...OTHER_NAMES].map((n) => `${n}.jpg`).sort();
    expect([...files].sort()).toEqual(expected);
  });

  it('keeps the non-ASCII ids as UTF-8 file names', () => {
    expect(files).toContain('ilmarë.jpg');
    expect(files).toContain('gǃòʼéǃhú.jpg');
  });

  it('stores every picture in a format a browser sniffs from its content', () => {
    const unknown = files.filter((f) => formatOf(readFileSync(join(IMAGES, f))) === 'unknown');
    expect(unknown).toEqual([]);
  });

  it.each([
    ['mars', 'png'], ['anthe', 'png'], ['earth', 'webp'], ['betelgeuse', 'webp'], ['wise0855', 'gif'],
    ['mercury', 'jpeg'], ['sun', 'jpeg'],
  ])('%s is %s whatever its extension says', (name, format) => {
    expect(formatOf(picture(name))).toBe(format);
  });

  it('has the format mix of the shipped set: mostly JPEG, some PNG, a few WebP, one GIF', () => {
    const counts: Record<string, number> = {};
    for (const f of files) counts[formatOf(readFileSync(join(IMAGES, f)))] = (counts[formatOf(readFileSync(join(IMAGES, f)))] ?? 0) + 1;
    expect(counts).toEqual({ jpeg: 510, png: 40, webp: 4, gif: 1 });
  });

  it('animates wise0855 in two looping frames', () => {
    const gif = picture('wise0855');
    expect(gif.includes(Buffer.from('NETSCAPE2.0', 'latin1'))).toBe(true);
    let frames = 0;
    for (let at = gif.indexOf(0x21); at >= 0; at = gif.indexOf(0x21, at + 1)) {
      if (gif[at + 1] === 0xf9 && gif[at + 2] === 4) frames += 1;
    }
    expect(frames).toBe(2);
  });

  it.each(IDENTICAL_GROUPS.map((g) => [g.join(' = '), g] as const))('%s share one content', (_, group) => {
    const first = picture(group[0]);
    for (const name of group.slice(1)) expect(picture(name).equals(first)).toBe(true);
  });

  it('gives the title card the video frame size and the backdrop its tile size', () => {
    expect(dimensions(picture('splash'))).toEqual([1420, 1080]);
    expect(dimensions(picture('background'))).toEqual([225, 225]);
  });

  it('keeps record pictures large enough for the record view on a HiDPI screen', () => {
    const tooSmall = recordIds.filter((id) => {
      const data = picture(id);
      if (formatOf(data) !== 'jpeg' && formatOf(data) !== 'png') return false;
      const [w, h] = dimensions(data);
      return Math.max(w, h) < 200;
    });
    expect(tooSmall).toEqual([]);
  });

  it('stays within the size budgets', () => {
    expect(bytesOf(recordIds)).toBeLessThan(25 * 1024 * 1024);
    expect(bytesOf(OTHER_NAMES)).toBeLessThan(20 * 1024 * 1024);
  });
});

describe('loading video', () => {
  const video = readFileSync(VIDEO);
  const boxes = topLevelBoxes(video);

  it('is an ISO base media file whose movie header follows the media data', () => {
    expect(boxes[0].type).toBe('ftyp');
    expect(video.toString('latin1', 8, 12)).toBe('isom');
    const types = boxes.map((b) => b.type);
    expect(types.indexOf('mdat')).toBeGreaterThan(-1);
    expect(types.indexOf('moov')).toBeGreaterThan(types.indexOf('mdat'));
    expect(boxes.reduce((sum, b) => sum + b.size, 0)).toBe(video.length);
  });

  it('carries H.264 Main profile level 4.2 at 1420 × 1080', () => {
    const avc1 = video.indexOf(Buffer.from('avc1', 'latin1'), boxes.find((b) => b.type === 'moov')!.start);
    expect(video.readUInt16BE(avc1 + 4 + 24)).toBe(1420);
    expect(video.readUInt16BE(avc1 + 4 + 26)).toBe(1080);
    const avcC = video.indexOf(Buffer.from('avcC', 'latin1'), avc1);
    expect(video[avcC + 5]).toBe(77); // Main
    expect(video[avcC + 7]).toBe(42); // level 4.2
  });

  it('holds 150 video frames and a stereo 44.1 kHz AAC track', () => {
    const counts: number[] = [];
    for (let at = video.indexOf(Buffer.from('stsz', 'latin1')); at >= 0; at = video.indexOf(Buffer.from('stsz', 'latin1'), at + 4)) {
      counts.push(video.readUInt32BE(at + 12));
    }
    expect(counts).toContain(150);
    const mp4a = video.indexOf(Buffer.from('mp4a', 'latin1'));
    expect(video.readUInt16BE(mp4a + 4 + 16)).toBe(2);
    expect(video.readUInt16BE(mp4a + 4 + 24)).toBe(44100);
  });

  it('stays small', () => {
    expect(video.length).toBeLessThan(1024 * 1024);
  });
});

describe('application icon', () => {
  const icons = join(__dirname, '..', 'icons');

  it.each([
    ['32x32.png', 32], ['128x128.png', 128], ['128x128@2x.png', 256],
  ])('%s is a %i px square RGBA PNG', (file, size) => {
    const png = readFileSync(join(icons, file));
    expect(formatOf(png)).toBe('png');
    expect(dimensions(png)).toEqual([size, size]);
    expect(png[24]).toBe(8); // bit depth
    expect(png[25]).toBe(6); // colour type: RGBA, which the window icon decoder expects
  });

  it('ships the platform containers beside the PNGs', () => {
    expect(readFileSync(join(icons, 'icon.icns')).toString('latin1', 0, 4)).toBe('icns');
    const ico = readFileSync(join(icons, 'icon.ico'));
    expect([ico.readUInt16LE(0), ico.readUInt16LE(2)]).toEqual([0, 1]);
    expect(ico.readUInt16LE(4)).toBeGreaterThanOrEqual(3);
  });
});
