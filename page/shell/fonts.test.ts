import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { shippedCatalog } from '../catalog/assemble';
import { IMAGE_CREDITS } from '../catalog/credits';
import { SECTIONS } from '../catalog/sections';

const PAGE = join(__dirname, '..');
const PACKAGES = join(PAGE, '..', 'node_modules');

interface Face {
  family: string;
  weight: number;
  display: string;
  file: string;
  ranges: [number, number][];
  rangeText: string;
}

function parseRanges(text: string): [number, number][] {
  return text.split(',').map((part) => {
    const [from, to = from] = part.trim().replace(/^U\+/i, '').split('-');
    return [parseInt(from, 16), parseInt(to, 16)];
  });
}

function declaration(block: string, name: string): string {
  return block.match(new RegExp(`${name}\\s*:\\s*([^;]+);`))?.[1].trim() ?? '';
}

/** The @font-face rules of the bundled sheet. */
function bundledFaces(): Face[] {
  const sheet = readFileSync(join(__dirname, 'fonts.css'), 'utf8');
  return [...sheet.matchAll(/@font-face\s*{([^}]*)}/g)].map(([, block]) => ({
    family: declaration(block, 'font-family').replace(/'/g, ''),
    weight: Number(declaration(block, 'font-weight')),
    display: declaration(block, 'font-display'),
    file: declaration(block, 'src').match(/url\('([^']+)'\)/)?.[1] ?? '',
    ranges: parseRanges(declaration(block, 'unicode-range')),
    rangeText: declaration(block, 'unicode-range'),
  }));
}

/** The subsets a font package publishes, by name, as its own unicode ranges. */
function publishedSubsets(packageName: string): Record<string, string> {
  return JSON.parse(readFileSync(join(PACKAGES, '@fontsource', packageName, 'unicode.json'), 'utf8'));
}

const covers = (faces: Face[], character: string) => {
  const point = character.codePointAt(0)!;
  return faces.some((face) => face.ranges.some(([from, to]) => point >= from && point <= to));
};

function sourceFiles(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.(tsx?|css|html)$/.test(entry.name) && !/\.test\./.test(entry.name) && entry.name !== 'fixtures.ts' ? [path] : [];
  });
}

/** Every character the catalogue can put on screen: records, sections and image credits. */
function catalogText(): string {
  const rows: object[] = [...shippedCatalog(), ...SECTIONS, ...IMAGE_CREDITS];
  return rows.flatMap((row) => Object.values(row).map(String)).join('');
}

/** The names the place editor offers: cities, their states and countries. */
function cityText(): string {
  const data = JSON.parse(readFileSync(join(PAGE, 'sky', 'data', 'cities.json'), 'utf8')) as { where: string[][]; cities: unknown[][] };
  return [...data.where.flat(), ...data.cities.map((city) => String(city[0]))].join('');
}

/** The views' own texts: what the page's sources write, comments left out. */
function viewText(): string {
  const files = [join(PAGE, 'index.html'), ...['sky', 'model', 'views', 'shell'].flatMap((part) => sourceFiles(join(PAGE, part)))];
  return files
    .map((file) => readFileSync(file, 'utf8').replace(/\/\*[\s\S]*?\*\//g, '').replace(/(^|\s)\/\/.*$/gm, '').replace(/<!--[\s\S]*?-->/g, ''))
    .join('');
}

// Symbols of the frame and the tables (logo, console links and toggle, stars, arrows) that neither
// family publishes in any subset: they come from the system's fonts, as they always have.
const SYMBOLS_FROM_SYSTEM_FONTS = ['◍', '◎', '◇', '✦', '⟳', '◐', '☾', '★', '☆', '←', '→', '↗', '↻'];

describe('the bundled type', () => {
  const faces = bundledFaces();
  const families = { 'IBM Plex Mono': 'ibm-plex-mono', 'IBM Plex Sans': 'ibm-plex-sans' } as const;

  it('holds the two families in the weights the style sheet uses, as woff2 shown with swap', () => {
    const weights = (family: string) => [...new Set(faces.filter((face) => face.family === family).map((face) => face.weight))];
    expect(weights('IBM Plex Mono')).toEqual([400, 500, 600]);
    expect(weights('IBM Plex Sans')).toEqual([400, 500, 600, 700]);
    expect(faces.every((face) => face.display === 'swap')).toBe(true);
    for (const face of faces) {
      expect(face.file).toMatch(/^@fontsource\/ibm-plex-(mono|sans)\/files\/[a-z-]+-\d00-normal\.woff2$/);
      expect(readFileSync(join(PACKAGES, face.file)).toString('latin1', 0, 4)).toBe('wOF2');
    }
  });

  it("gives each face the unicode range its package publishes for the face's subset, and every weight the same subsets", () => {
    for (const [family, packageName] of Object.entries(families)) {
      const published = publishedSubsets(packageName);
      const own = faces.filter((face) => face.family === family);
      const subsetOf = (face: Face) => face.file.match(new RegExp(`${packageName}-(.+)-${face.weight}-normal`))![1];
      for (const face of own) expect(face.rangeText, face.file).toBe(published[subsetOf(face)]);
      const subsetsByWeight = new Map<number, string[]>();
      for (const face of own) subsetsByWeight.set(face.weight, [...(subsetsByWeight.get(face.weight) ?? []), subsetOf(face)].sort());
      expect(new Set([...subsetsByWeight.values()].map(String)).size, family).toBe(1);
    }
  });

  it.each([
    ['the catalogue', catalogText],
    ['the views', viewText],
    ['the city list', cityText],
  ])('covers every character of %s in both families, symbols no subset offers aside', (_, textOf) => {
    const characters = [...new Set(textOf())].filter((character) => !/\s/.test(character));
    for (const family of Object.keys(families)) {
      const own = faces.filter((face) => face.family === family);
      const missing = characters.filter((character) => !covers(own, character) && !SYMBOLS_FROM_SYSTEM_FONTS.includes(character));
      expect(missing, family).toEqual([]);
    }
  });

  it('reads the catalogue it checks, the hardest names included', () => {
    for (const word of ['Gǃòʼé ǃHú', 'Ilmarë', 'Boötes']) expect(catalogText()).toContain(word);
  });

  it('leaves to the system only symbols that the views use and no subset of either family publishes', () => {
    const published = Object.values(families).flatMap((name) => Object.values(publishedSubsets(name)).map(parseRanges));
    const views = viewText();
    for (const symbol of SYMBOLS_FROM_SYSTEM_FONTS) {
      expect(views, symbol).toContain(symbol);
      const point = symbol.codePointAt(0)!;
      expect(published.some((ranges) => ranges.some(([from, to]) => point >= from && point <= to)), symbol).toBe(false);
    }
  });
});
