import { useEffect, useMemo, useState } from 'preact/hooks';
import type { CatalogRecord } from '../../catalog/record';
import { SECTIONS } from '../../catalog/sections';
import type { ConsoleActions } from '../../model/actions';
import type { RecordSnapshot } from '../../model/lists';
import { sectionName } from '../../model/queries';
import {
  moonTonight,
  nightPartSpan,
  skySteps,
  SKY_STEP_MINUTES,
  tonightAt,
  tonightRows,
  type Tonight,
  type TonightRow,
} from '../../model/sky-tonight';
import { DomeChart } from '../observer/dome-chart';
import {
  MAGNITUDE_LIMIT_CHOICES,
  MIN_ALTITUDE_CHOICES,
  type NightPart,
  type TonightFilters,
  type TonightOrder,
} from '../../model/tonight-filters';
import { compassPoint } from '../../sky/angles';
import { formatTime, offsetText } from '../../sky/local-time';
import { spanHours } from '../../sky/night';
import type { Place } from '../../sky/place';
import { linkBehaviour, VIEW_TITLE_ID } from '../common/activation';
import { EmptyLine } from '../common/empty-line';
import { pure } from '../common/pure';
import { LabelStrip } from '../common/masthead';
import { hideBrokenPicture, imagePath, showLoadedPicture } from '../common/picture';
import { PlaceEditorPanel, PlaceLine } from '../observer/place';
import type { ObserverProps } from '../observer/props';
import { altitudeText, brightnessText, hoursText, moonPhaseName, type TimeText } from '../observer/sky-text';
import { useRowsBuilt } from '../record-table/rows-built';
import { useStagedRows, type StagedRow } from './staged-rows';
import './style.css';

interface TonightViewProps extends ObserverProps {
  catalog: readonly CatalogRecord[];
  filters: TonightFilters;
  favorites: readonly RecordSnapshot[];
  actions: ConsoleActions;
  /** How far ahead of now the sky chart and the list's places stand, minutes. */
  skyOffsetMinutes: number;
}

/** Sections whose records have places on the sky: spacecraft have none. */
const SKY_SECTIONS = SECTIONS.filter((section) => section.id !== 'spacecrafts');

/** What can be seen from the place tonight: the almanac, the filters, and the list. */
export function TonightView(props: TonightViewProps) {
  const { catalog, place, placeEditor, now, systemZone, filters, favorites, actions } = props;
  const tonight = tonightAt(place, now);
  const time = useMemo<TimeText>(() => (moment) => formatTime(moment, place.zone), [place.zone]);
  const steps = skySteps(tonight, now);
  const offsetMinutes = Math.min(props.skyOffsetMinutes, steps * SKY_STEP_MINUTES);
  const momentMs = now.getTime() + offsetMinutes * 60_000;
  const moment = useMemo(() => new Date(momentMs), [momentMs]);
  // The sky turns at once; the records' places (the dome's marks, the list) follow a task later.
  const placesAt = useFollowing(moment);
  const rows = useMemo(
    () => tonightRows(catalog, place, now, tonight, filters, favorites, placesAt),
    [catalog, place, now.getTime(), filters, favorites, placesAt],
  );
  const dawn = tonight.night.sunDown?.to ?? tonight.night.end;
  return (
    <>
      <div class="masthead tonight-head">
        <div class="kick">OBSERVING · {dateText(tonight, place)}</div>
        <h1 id={VIEW_TITLE_ID} tabIndex={-1}>
          Tonight
        </h1>
        <p>
          <PlaceLine place={place} editing={placeEditor !== null} onChange={actions.editPlace} />
          {systemZone !== place.zone && <span class="tonight-zone">{` · times in ${place.zone} (${offsetText(now, place.zone)})`}</span>}
        </p>
      </div>
      {placeEditor && <PlaceEditorPanel editor={placeEditor} actions={actions} />}
      <Almanac tonight={tonight} place={place} time={time} />
      <Filters tonight={tonight} filters={filters} time={time} actions={actions} />
      <DomeChart
        rows={rows}
        place={place}
        moment={moment}
        offsetMinutes={offsetMinutes}
        steps={steps}
        dawn={dawn}
        charts={props.skyCharts}
        time={time}
        actions={actions}
      />
      <LabelStrip title="Up Tonight" count={`${rows.length} RECORDS`} />
      {rows.length > 0 ? (
        <TonightTable rows={rows} time={time} onOpen={actions.openRecord} at={placesAt.getTime() === now.getTime() ? null : placesAt} />
      ) : (
        <EmptyLine>{emptyText(tonight, filters, now)}</EmptyLine>
      )}
    </>
  );
}

/**
 * A value that follows another one task after the frame that showed it. A step of the
 * time control draws the turned sky in one task and the records' places in the next,
 * so that neither holds the page for the time of both; while a drag's quick steps keep
 * coming, the places wait for it to pause.
 */
function useFollowing<T>(value: T): T {
  const [shown, setShown] = useState(value);
  useEffect(() => {
    if (shown === value) return;
    const timer = setTimeout(() => setShown(value), 0);
    return () => clearTimeout(timer);
  }, [value]);
  return shown;
}

function dateText(tonight: Tonight, place: Place): string {
  const format = new Intl.DateTimeFormat('en-GB', { timeZone: place.zone, weekday: 'short', day: 'numeric', month: 'short' });
  return `THE NIGHT OF ${format.format(tonight.night.start).toUpperCase()}`;
}

// Pure, as the filters below: a step of the time control renders the view again and changes neither.
const Almanac = pure(function Almanac({ tonight, place, time }: { tonight: Tonight; place: Place; time: TimeText }) {
  const { night } = tonight;
  const at = (moment: Date | null | undefined, none: string) => (moment ? time(moment) : none);
  const moon = moonTonight(place, tonight);
  const cells: [string, string][] = [
    ['Sunset', at(night.sunset, night.kind === 'polar-night' ? 'no sunrise today' : 'does not set')],
    ['Sunrise', at(night.sunrise, night.kind === 'polar-day' ? 'up all night' : 'does not rise')],
    ['Civil twilight ends', at(night.civilDark?.from, '—')],
    ['Civil twilight begins', at(night.civilDark?.to, '—')],
    ['Nautical twilight ends', at(night.nauticalDark?.from, '—')],
    ['Nautical twilight begins', at(night.nauticalDark?.to, '—')],
    ['Astronomical twilight ends', at(night.astronomicalDark?.from, '—')],
    ['Astronomical twilight begins', at(night.astronomicalDark?.to, '—')],
    ['Hours of darkness', hoursText(spanHours(night.astronomicalDark))],
    ['Moon', `${moonPhaseName(moon.phaseAngle)}, ${Math.round(moon.fractionLit * 100)}% lit`],
    ['Moonrise', at(moon.rise, 'none tonight')],
    ['Moonset', at(moon.set, 'none tonight')],
  ];
  return (
    <section class="almanac" aria-label="Almanac">
      {night.kind !== 'normal' && <p class="almanac-note">{polarText(night.kind)}</p>}
      <div class="almanac-grid">
        {cells.map(([label, value]) => (
          <div key={label} class="al-cell">
            <div class="sk">{label}</div>
            <div class="sv">{value}</div>
          </div>
        ))}
      </div>
    </section>
  );
});

function polarText(kind: 'polar-day' | 'polar-night'): string {
  return kind === 'polar-day'
    ? 'Midnight sun: the Sun does not set tonight, and the sky never gets dark.'
    : 'Polar night: the Sun does not rise today; the sky is darkest away from noon.';
}

const PART_NAMES: Record<NightPart, string> = { evening: 'Evening', morning: 'Morning', night: 'All night' };
const ORDER_NAMES: Record<TonightOrder, string> = { best: 'Best time', altitude: 'Altitude now', brightness: 'Brightness' };

type FilterActions = Pick<ConsoleActions, 'changeTonightFilters'>;

const Filters = pure(function Filters({ tonight, filters, time, actions }: { tonight: Tonight; filters: TonightFilters; time: TimeText; actions: FilterActions }) {
  const change = actions.changeTonightFilters;
  const toggleSection = (id: string) =>
    change({ sections: filters.sections.includes(id) ? filters.sections.filter((other) => other !== id) : [...filters.sections, id] });
  return (
    <section class="tonight-filters" aria-label="Filters">
      <div class="tf-row" role="group" aria-label="Sections">
        <span class="tf-label">Sections</span>
        <button class={filters.sections.length === 0 ? 'chip on' : 'chip'} aria-pressed={filters.sections.length === 0} onClick={() => change({ sections: [] })}>
          All
        </button>
        {SKY_SECTIONS.map((section) => (
          <button
            key={section.id}
            class={filters.sections.includes(section.id) ? 'chip on' : 'chip'}
            aria-pressed={filters.sections.includes(section.id)}
            onClick={() => toggleSection(section.id)}
          >
            {section.name}
          </button>
        ))}
      </div>
      <div class="tf-row" role="radiogroup" aria-label="Part of the night">
        <span class="tf-label">When</span>
        {(['evening', 'morning', 'night'] as const).map((part) => (
          <label key={part} class={filters.part === part ? 'chip on' : 'chip'}>
            <input type="radio" name="tonight-part" checked={filters.part === part} onChange={() => change({ part })} />
            {PART_NAMES[part]}
            <small>{partText(tonight, part, time)}</small>
          </label>
        ))}
      </div>
      <div class="tf-row">
        <label class="tf-select">
          <span class="tf-label">Lowest altitude</span>
          <select value={String(filters.minAltitude)} onChange={(event) => change({ minAltitude: Number(event.currentTarget.value) })}>
            {MIN_ALTITUDE_CHOICES.map((degrees) => (
              <option key={degrees} value={String(degrees)}>{`${degrees}°`}</option>
            ))}
          </select>
        </label>
        <label class="tf-select">
          <span class="tf-label">Faintest</span>
          <select
            value={String(filters.magnitudeLimit)}
            onChange={(event) => change({ magnitudeLimit: event.currentTarget.value === 'null' ? null : Number(event.currentTarget.value) })}
          >
            {MAGNITUDE_LIMIT_CHOICES.map((limit) => (
              <option key={String(limit)} value={String(limit)}>
                {limit === null ? 'any brightness' : `mag ${limit}`}
              </option>
            ))}
          </select>
        </label>
        <label class="tf-select">
          <span class="tf-label">Order</span>
          <select value={filters.order} onChange={(event) => change({ order: event.currentTarget.value as TonightOrder })}>
            {(Object.keys(ORDER_NAMES) as TonightOrder[]).map((order) => (
              <option key={order} value={order}>
                {ORDER_NAMES[order]}
              </option>
            ))}
          </select>
        </label>
        <label class="tf-check">
          <input type="checkbox" checked={filters.savedOnly} onChange={(event) => change({ savedOnly: event.currentTarget.checked })} />
          Saved records only
        </label>
      </div>
    </section>
  );
});

/** "sunset 15:12 → 00:00": each part of the night as it stands tonight. */
function partText(tonight: Tonight, part: NightPart, time: TimeText): string {
  const span = nightPartSpan(tonight, part);
  if (!span) return 'no night';
  const from = part === 'morning' ? 'midnight' : 'sunset';
  const to = part === 'evening' ? 'midnight' : 'sunrise';
  return `${from} ${time(span.from)} → ${to} ${time(span.to)}`;
}

function emptyText(tonight: Tonight, filters: TonightFilters, now: Date): string {
  if (!tonight.night.sunDown) return 'THE SUN DOES NOT SET TONIGHT';
  const part = nightPartSpan(tonight, filters.part);
  if (!part) return `NO ${PART_NAMES[filters.part].toUpperCase()} TONIGHT`;
  if (part.to <= now) return `THE ${PART_NAMES[filters.part].toUpperCase()} IS OVER`;
  return 'NOTHING MATCHES THESE FILTERS TONIGHT';
}

function rowCells(row: TonightRow, time: TimeText) {
  const { altitude, azimuth } = row.now.horizontal;
  return {
    section: sectionName(row.record.category),
    now: `${altitudeText(altitude)} ${compassPoint(azimuth)}`,
    best: row.best.kind === 'best' ? `${time(row.best.time)} · ${altitudeText(row.best.altitude)}` : row.best.kind === 'low' ? 'low all night' : 'no dark sky',
    brightness: row.now.magnitude === undefined ? 'brightness not known' : brightnessText(row.now.magnitude, row.seeing),
  };
}

interface TonightTableProps {
  rows: readonly TonightRow[];
  /** The moment the places are for, when the time control has moved it from now. */
  at: Date | null;
  time: TimeText;
  onOpen: ConsoleActions['openRecord'];
}

const TonightTable = pure(function TonightTable({ rows, time, onOpen, at }: TonightTableProps) {
  const built = useRowsBuilt(rows.length);
  const staged = useStagedRows(rows, at);
  return (
    <div class="tbl tonight-tbl boot">
      <div class="trow head" aria-hidden="true">
        <div />
        <div>Record</div>
        <div>Section</div>
        <div>{at ? `At ${time(at)}` : 'Now'}</div>
        <div>Best time</div>
        <div>Brightness</div>
      </div>
      {staged.slice(0, built).map((entry) => (
        <TonightTableRow key={`${entry.row.record.category}/${entry.row.record.id}`} entry={entry} time={time} onOpen={onOpen} />
      ))}
    </div>
  );
});

/** One row, drawn again only when its entry changes: a step of the time control brings rows over a few at a time. */
const TonightTableRow = pure(function TonightTableRow({ entry, time, onOpen }: { entry: StagedRow; time: TimeText; onOpen: TonightTableProps['onOpen'] }) {
  const { row, at } = entry;
  const cells = rowCells(row, time);
  return (
    <div
      class="trow"
      aria-label={`${row.record.name}, ${cells.section}: ${at ? `at ${time(at)}` : 'now'} ${cells.now}; best ${cells.best}; ${cells.brightness}`}
      {...linkBehaviour(() => onOpen(row.record))}
    >
      <img class="thumb" loading="lazy" decoding="async" src={imagePath(row.record.id)} alt="" onError={hideBrokenPicture} onLoad={showLoadedPicture} />
      <div class="nm">
        {row.record.name}
        <small>{row.record.desig}</small>
      </div>
      <div class="cls">{cells.section}</div>
      <div class="num">{cells.now}</div>
      <div class="num">{cells.best}</div>
      <div class="num">{cells.brightness}</div>
    </div>
  );
});
