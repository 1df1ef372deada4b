import { useMemo } from 'preact/hooks';
import type { CatalogRecord } from '../../catalog/record';
import type { ConsoleActions } from '../../model/actions';
import { sunNow, syncable } from '../../model/pointing-safety';
import { recordSky, type RecordSky } from '../../model/record-sky';
import { tonightAt } from '../../model/sky-tonight';
import { compassPoint } from '../../sky/angles';
import { formatTime, offsetText } from '../../sky/local-time';
import type { FinderField } from '../../model/state';
import { FinderChart } from '../observer/finder-chart';
import { PlaceEditorPanel, PlaceLine } from '../observer/place';
import type { ObserverProps } from '../observer/props';
import { TelescopeControls } from '../observer/telescope';
import {
  altitudeText,
  besideText,
  brightnessText,
  declinationText,
  elementsText,
  moonPhaseName,
  rightAscensionText,
  statusLine,
  type TimeText,
} from '../observer/sky-text';

interface SkyPanelProps extends ObserverProps {
  record: CatalogRecord;
  actions: ConsoleActions;
  /** The finder chart's field as switched by the user; the record's own when absent. */
  finderField?: FinderField | null;
}

const SUN_WARNING =
  'Never look at the Sun through binoculars, a telescope or a camera finder without a certified solar filter: it blinds in an instant.';

/** "In your sky": where the record stands from the place now, and tonight. Nothing for a record without a position. */
export function SkyPanel({ record, place, placeEditor, now, systemZone, actions, skyCharts, finderField }: SkyPanelProps) {
  // Kept across renders of the same record, place and minute: switching the finder's
  // field redraws the chart, not the pass and the night's searches.
  const sky = useMemo(() => recordSky(record, place, now, tonightAt(place, now)), [record, place, now.getTime()]);
  if (!sky) return null;
  const time: TimeText = (moment) => formatTime(moment, place.zone);
  const isSun = sky.source.kind === 'body' && sky.source.body === 'Sun';
  const target = { name: record.name, j2000: sky.now.j2000, altitude: sky.now.horizontal.altitude };
  return (
    <>
    <section class="sky-panel" aria-labelledby="sky-panel-title">
      <div class="spec-title sky-title">
        <h2 id="sky-panel-title">In Your Sky</h2>
        <PlaceLine place={place} editing={placeEditor !== null} onChange={actions.editPlace} />
      </div>
      {placeEditor && <PlaceEditorPanel editor={placeEditor} actions={actions} />}
      <div class="spec sky-spec">
        <p class={sky.up ? 'sky-status up' : 'sky-status'}>
          {statusLine(sky.pass, sky.up, sky.now.horizontal.altitude, sky.now.horizontal.azimuth, time)}
        </p>
        {isSun && (
          <p class="sky-warning" role="note">
            {SUN_WARNING}
          </p>
        )}
        {rows(sky, record, time, isSun).map(([label, value]) => (
          <div key={label} class="srow">
            <div class="sk">{label}</div>
            <div class="sv">{value}</div>
          </div>
        ))}
      </div>
      <TelescopeControls
        target={target}
        place={place}
        actions={actions.telescope}
        syncable={syncable(target, sunNow(now, place))}
        onSettings={() => actions.navigate({ name: 'telescope' })}
      />
      {systemZone !== place.zone && <p class="sky-zone">{`Times are in ${place.zone} (${offsetText(now, place.zone)}).`}</p>}
    </section>
    <FinderChart record={record} sky={sky} place={place} now={now} charts={skyCharts} field={finderField ?? null} actions={actions} />
    </>
  );
}

function rows(sky: RecordSky, record: CatalogRecord, time: TimeText, isSun: boolean): [string, string][] {
  const found: [string, string][] = [];
  const { pass, source } = sky;
  if (sky.now.beside) found.push(['Where', besideText(sky.now.beside)]);
  if (source.kind === 'fixed' && source.host) found.push(['Where', `At its star, ${source.host}`]);
  if (pass.kind === 'crosses' && pass.rise) found.push(['Rises', `${time(pass.rise.time)} in the ${compassPoint(pass.rise.azimuth)}`]);
  if (pass.kind !== 'never-rises') found.push(['Highest', `${time(pass.highest.time)} at ${altitudeText(pass.highest.altitude)}`]);
  if (pass.kind === 'crosses' && pass.set) found.push(['Sets', `${time(pass.set.time)} in the ${compassPoint(pass.set.azimuth)}`]);
  if (!isSun) found.push(["Tonight's best", bestText(sky, time)]);
  if (sky.now.magnitude !== undefined) found.push(['Brightness', brightnessText(sky.now.magnitude, sky.seeing)]);
  found.push(['Constellation', sky.constellation]);
  found.push(['RA / Dec (J2000)', `${rightAscensionText(sky.now.j2000.ra)} · ${declinationText(sky.now.j2000.dec)}`]);
  found.push(['RA / Dec (of date)', `${rightAscensionText(sky.now.ofDate.ra)} · ${declinationText(sky.now.ofDate.dec)}`]);
  if (!isSun) found.push(['Moon', moonText(sky, record)]);
  const orbit = source.kind === 'orbit' ? source : source.kind === 'moon' && source.parent.kind === 'orbit' ? source.parent : undefined;
  if (orbit) found.push(['Orbit', elementsText(orbit)]);
  return found;
}

function bestText(sky: RecordSky, time: TimeText): string {
  switch (sky.best.kind) {
    case 'best':
      return `${time(sky.best.time)} at ${altitudeText(sky.best.altitude)}`;
    case 'low':
      return sky.best.altitude < 0
        ? 'Not well placed tonight (below the horizon while the sky is dark)'
        : `Not well placed tonight (at most ${altitudeText(sky.best.altitude)} while the sky is dark)`;
    case 'no-dark-sky':
      return 'No dark sky tonight: the Sun stays within 12° of the horizon';
  }
}

function moonText(sky: RecordSky, record: CatalogRecord): string {
  const phase = `${moonPhaseName(sky.moon.phaseAngle)}, ${Math.round(sky.moon.fractionLit * 100)}% lit`;
  return sky.moon.separation === undefined ? phase : `${phase} · ${Math.round(sky.moon.separation)}° from ${record.name}`;
}
