import { renderToString } from 'preact-render-to-string';
import { describe, expect, it } from 'vitest';
import type { CatalogRecord } from '../../catalog/record';
import type { RecordSnapshot } from '../../model/lists';
import { actions, find, observer, record, shipped, text } from '../fixtures';
import { classLine, RecordView } from './index';

describe('record view', () => {
  const view = (catalog: readonly CatalogRecord[], category: string, id: string, favorites: RecordSnapshot[] = []) =>
    renderToString(<RecordView catalog={catalog} recordKey={{ category, id }} favorites={favorites} actions={actions} observer={observer} />);

  it('shows only "RECORD NOT FOUND" for a key the catalogue lacks', () => {
    expect(view(shipped, 'planets', 'nosuchrecord')).toBe('<div class="empty">RECORD NOT FOUND</div>');
    expect(view(shipped, 'stars', 'ceres')).toBe('<div class="empty">RECORD NOT FOUND</div>');
  });

  it('shows "—" for a fact without a label and counts every fact', () => {
    const html = view(shipped, 'stars', 'proxima');
    expect(html).toContain('<b>9 FIELDS</b>');
    expect(html).toContain('<div class="sk">—</div><div class="sv">Has at least 2 known planets</div>');
    expect(html).toContain('<div class="sk">Type</div><div class="sv">Red dwarf (M5.5Ve)</div>');
  });

  it('gives the two Ceres records their own designation, class line, related list and save state', () => {
    const favorites = [{ id: 'ceres', category: 'asteroids' }];
    const dwarf = text(view(shipped, 'planets', 'ceres', favorites));
    const asteroid = text(view(shipped, 'asteroids', 'ceres', favorites));
    expect(view(shipped, 'planets', 'ceres', favorites)).toContain('class="fav-btn" aria-label="Save Ceres" aria-pressed="false"');
    expect(view(shipped, 'asteroids', 'ceres', favorites)).toContain(
      'class="fav-btn on" aria-label="Remove Ceres from saved records" aria-pressed="true"',
    );
    expect(dwarf).toEqual(expect.arrayContaining(['ALX-0010', 'CLASS · PLANETS · DWARF PLANETS', '☆ SAVE RECORD']));
    expect(asteroid).toEqual(expect.arrayContaining(['ALX-0428', 'CLASS · ASTEROIDS/COMETS · ASTEROIDS', '★ SAVED']));
    expect(asteroid).toContain('Vesta');
    expect(asteroid).not.toContain('Pluto');
  });

  it('falls back to the tagline, and leaves out parameters and related records where there are none', () => {
    const alone = record({ id: 'solo', wikiContent: 'Key Facts:\nno bullets here', subLabel: '' });
    const html = view([alone], 'planets', 'solo');
    expect(text(html)).toEqual([
      '← PLANETS INDEX',
      'ALX-0001',
      'CLASS · PLANETS',
      '☆ SAVE RECORD',
      'solo',
      'solo tagline',
      'SUMMARY',
      'solo tagline',
      'NO SIGNAL',
    ]);
  });

  it('keeps an article without a marker whole, bullets and line breaks included', () => {
    const html = view([record({ id: 'raw', wikiContent: 'First line\n- a bullet' })], 'planets', 'raw');
    expect(html).toContain('<p>First line\n- a bullet</p>');
    expect(html).not.toContain('spec-title');
  });

  it('shows catalogue text as text, never as markup', () => {
    const html = view([record({ id: 'x', name: '<b>bold</b>', wikiContent: '<i>sum</i>' })], 'planets', 'x');
    expect(html).not.toContain('<b>bold');
    expect(html).toContain('&lt;b>bold&lt;/b>');
  });

  it('builds the class line from the section name and the sub-class', () => {
    expect(classLine(find('planets', 'jupiter'))).toBe('CLASS · PLANETS · GAS GIANTS');
  });
});
