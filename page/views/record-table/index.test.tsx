import { renderToString } from 'preact-render-to-string';
import { describe, expect, it } from 'vitest';
import type { RecordSnapshot } from '../../model/lists';
import { actions, find } from '../fixtures';
import { RecordTable } from './index';

describe('record table', () => {
  const table = (items: RecordSnapshot[], favorites: RecordSnapshot[] = []) =>
    renderToString(<RecordTable items={items} favorites={favorites} actions={actions} />);

  it('is the header row alone for an empty list, its last cell right-aligned', () => {
    expect(table([])).toBe(
      '<div class="tbl boot"><div class="trow head"><div>Desig.</div><div></div><div>Designation / Summary</div><div>Class</div><div style="text-align:right;">Action</div></div></div>',
    );
  });

  it('renders a snapshot from its own fields, with the placeholder and the raw section id where needed', () => {
    const html = table([{ id: 'gone', name: 'Gone', category: 'quasarz' }]);
    expect(html).toContain('<div class="desig">ALX-····</div>');
    expect(html).toContain('<img class="thumb" loading="lazy" decoding="async" src="/images/gone.jpg" alt/>');
    expect(html).toContain('<div class="nm">Gone<small></small></div>');
    expect(html).toContain('<div class="cls">quasarz</div>');
  });

  it('marks saved rows by section and id, for the eye and for assistive technology', () => {
    const html = table([find('planets', 'ceres'), find('asteroids', 'ceres')], [{ id: 'ceres', category: 'asteroids' }]);
    const stars = [
      ...html.matchAll(/<button class="([^"]+)" title="([^"]+)" aria-label="([^"]+)" aria-pressed="([^"]+)">(.)<\/button>OPEN →/g),
    ].map((m) => m.slice(1));
    expect(stars).toEqual([
      ['mini-fav', 'Save record', 'Save Ceres', 'false', '☆'],
      ['mini-fav on', 'Remove from saved', 'Remove Ceres from saved records', 'true', '★'],
    ]);
    expect([...html.matchAll(/<div class="cls">([^<]+)</g)].map((m) => m[1])).toEqual(['Planets', 'Asteroids/Comets']);
  });
});
