import { describe, expect, it } from 'vitest';
import type { TonightRow } from '../../model/sky-tonight';
import { record } from '../fixtures';
import { stageRows } from './staged-rows';

const EARLIER = new Date('2026-12-16T20:00:00Z');
const LATER = new Date('2026-12-16T20:15:00Z');

/** A row of the list whose place is only its altitude: enough to tell one moment's rows from another's. */
const row = (id: string, altitude: number): TonightRow =>
  ({ record: record({ id, category: 'stars' }), now: { horizontal: { altitude, azimuth: 180 } }, best: { kind: 'low', altitude } }) as unknown as TonightRow;

const shownAs = (staged: ReturnType<typeof stageRows>) => staged.map((entry) => `${entry.row.record.id}@${entry.row.now.horizontal.altitude}`);

describe('the list brought to a new moment a few rows at a time', () => {
  const before = [row('vega', 40), row('deneb', 50), row('altair', 30)];
  const shown = stageRows([], before, EARLIER, Infinity);
  const after = [row('vega', 38), row('deneb', 49), row('altair', 27)];

  it('moves the first rows to the new moment and keeps the others, entry for entry, as they were', () => {
    const staged = stageRows(shown, after, LATER, 2);
    expect(shownAs(staged)).toEqual(['vega@38', 'deneb@49', 'altair@30']);
    expect(staged.map((entry) => entry.at)).toEqual([LATER, LATER, EARLIER]);
    expect(staged[2]).toBe(shown[2]); // a pure row skips what did not change
  });

  it('takes a new order and new records at once, and gives a record it did not show the new moment', () => {
    const reordered = [row('deneb', 49), row('mizar', 60), row('vega', 38)];
    const staged = stageRows(shown, reordered, LATER, 0);
    expect(shownAs(staged)).toEqual(['deneb@50', 'mizar@60', 'vega@40']);
    expect(staged[0]).toBe(shown[1]);
    expect(staged[1]!.at).toBe(LATER);
  });

  it('comes back as the same list once every row has caught up', () => {
    const caughtUp = stageRows(shown, after, LATER, after.length);
    expect(shownAs(caughtUp)).toEqual(['vega@38', 'deneb@49', 'altair@27']);
    expect(stageRows(caughtUp, after, LATER, after.length)).toBe(caughtUp);
    expect(stageRows(caughtUp, after, LATER, Infinity)).toBe(caughtUp);
  });
});
