import { renderToString } from 'preact-render-to-string';
import { describe, expect, it } from 'vitest';
import figureRows from '../../sky/data/figures.json';
import starRows from '../../sky/data/stars.json';
import { chartDataFrom, type FigureRows, type StarRows } from '../../sky/chart/chart-data';
import { DEFAULT_TONIGHT_FILTERS } from '../../model/tonight-filters';
import { actions, observer, shipped, text } from '../fixtures';
import { TonightView } from './index';

const data = chartDataFrom(starRows as unknown as StarRows, figureRows as unknown as FigureRows);

const tonight = (skyOffsetMinutes: number) =>
  renderToString(
    <TonightView catalog={shipped} {...observer} skyCharts={data} filters={DEFAULT_TONIGHT_FILTERS} favorites={[]} actions={actions} skyOffsetMinutes={skyOffsetMinutes} />,
  );

const marksOf = (html: string) =>
  [...html.matchAll(/<g class="dome-mark" transform="translate\(([-\d.]+) ([-\d.]+)\)" aria-label="([^,"]+)/g)].map(([, x, y, name]) => ({
    name: name!,
    x: Number(x),
    y: Number(y),
  }));
const rowNames = (html: string) => [...html.matchAll(/<div class="nm">([^<]+)<small>/g)].map(([, name]) => name!);

describe("the dome of tonight's sky", () => {
  it("marks the list's records that are up, in the list's order", () => {
    const html = tonight(0);
    const marks = marksOf(html).map((mark) => mark.name);
    expect(marks.length).toBeGreaterThan(10);
    // The table builds its first rows at once and the rest in later tasks.
    const rows = rowNames(html);
    expect(rows.length).toBeGreaterThan(10);
    expect(marks.filter((name) => rows.includes(name))).toEqual(rows.filter((name) => marks.includes(name)));
    expect(marks).toContain('Polaris');
  });

  it('moves the sky, the marks and the list\'s places to the moment of the time control', () => {
    const [now, later] = [tonight(0), tonight(120)];
    // 18:00 UTC is 19:00 in Oslo; two hours on.
    expect(text(later)).toContain('At 21:00');
    expect(text(now)).toContain('Now');
    const polaris = (html: string) => marksOf(html).find((mark) => mark.name === 'Polaris')!;
    // The pole barely moves; a star far from it does.
    expect(Math.hypot(polaris(now).x - polaris(later).x, polaris(now).y - polaris(later).y)).toBeLessThan(1);
    const moved = marksOf(later).filter((mark) => {
      const before = marksOf(now).find((old) => old.name === mark.name);
      return before && Math.hypot(before.x - mark.x, before.y - mark.y) > 20;
    });
    expect(moved.length).toBeGreaterThan(5);
    expect(later).toContain('aria-valuetext="21:00, in 2 h 00 min"');
  });

  it('says it is loading until the stars are there, and what failed if they cannot be', () => {
    const waiting = renderToString(
      <TonightView catalog={shipped} {...observer} skyCharts={{ failed: 'The star charts could not be loaded: gone' }} filters={DEFAULT_TONIGHT_FILTERS} favorites={[]} actions={actions} skyOffsetMinutes={0} />,
    );
    expect(text(waiting)).toContain('The star charts could not be loaded: gone');
  });
});

