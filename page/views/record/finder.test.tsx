import { renderToString } from 'preact-render-to-string';
import { describe, expect, it } from 'vitest';
import figureRows from '../../sky/data/figures.json';
import starRows from '../../sky/data/stars.json';
import { chartDataFrom, type FigureRows, type StarRows } from '../../sky/chart/chart-data';
import type { FinderField } from '../../model/state';
import { actions, find, observer } from '../fixtures';
import { SkyPanel } from './sky-panel';

const data = chartDataFrom(starRows as unknown as StarRows, figureRows as unknown as FigureRows);

describe('the finder chart', () => {
  const panel = (category: string, id: string, finderField: FinderField | null = null) =>
    renderToString(<SkyPanel record={find(category, id)} actions={actions} {...observer} skyCharts={data} finderField={finderField} />);
  const pressed = (html: string) => [...html.matchAll(/aria-pressed="true"[^>]*>([^<]+)</g)].map(([, label]) => label);

  it.each([
    ['stars', 'polaris', null, '30° field', /^30° of sky around Polaris, marked at the centre, in Ursa Minor\. Zenith up/],
    ['galaxies', 'andromeda', null, '5° field', /^5° of sky around Andromeda Galaxy, marked at the centre, in Andromeda\./],
    ['galaxies', 'andromeda', 'wide', '30° field', /^30° of sky around Andromeda Galaxy.*the figures of [^.]*Andromeda/],
    ['stars', 'canopus', null, '30° field', /North up, east to the left \(Canopus is below the horizon\)/],
  ] as const)('of %s/%s with the field %s: %s', (category, id, field, shown, description) => {
    const html = panel(category, id, field);
    expect(pressed(html)).toEqual([shown]);
    expect(/<desc id="finder-svg-desc">([^<]+)</.exec(html)![1]).toMatch(description);
  });
});
