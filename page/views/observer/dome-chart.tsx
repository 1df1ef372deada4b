import { useMemo } from 'preact/hooks';
import type { ConsoleActions } from '../../model/actions';
import { siteOf, SKY_STEP_MINUTES, type TonightRow } from '../../model/sky-tonight';
import type { SkyCharts } from '../../model/state';
import { compassPoint } from '../../sky/angles';
import type { SkyChartData } from '../../sky/chart/chart-data';
import { domePoint, domePointOf, figuresOnDome, starsOnDome, twilightOf, type Dome, type Twilight } from '../../sky/chart/dome';
import { localFrame } from '../../sky/ephemeris';
import type { Place } from '../../sky/place';
import { keyboardLink } from '../common/activation';
import { pure } from '../common/pure';
import { altitudeText, hoursText, type TimeText } from './sky-text';
import { bodiesAt, moonLit, sunwardOnChart, type BodyOnChart } from './bodies';
import { BodyName, FigureLines, FigureNames, MoonDisc, StarDots } from './sky-svg';
import './charts.css';

const SIZE = 600;
const DOME: Dome = { middle: SIZE / 2, radius: 262 };
const FAINTEST = 5;

const TWILIGHT_NAMES: Record<Twilight, string> = {
  day: 'the Sun is up',
  civil: 'civil twilight',
  nautical: 'nautical twilight',
  astronomical: 'astronomical twilight',
  night: 'the sky is dark',
};

interface DomeChartProps {
  rows: readonly TonightRow[];
  place: Place;
  /** The moment the chart shows, and how far it is from now. */
  moment: Date;
  offsetMinutes: number;
  /** Steps of the time control between now and dawn. */
  steps: number;
  dawn: Date;
  charts: SkyCharts;
  time: TimeText;
  actions: Pick<ConsoleActions, 'openRecord' | 'setSkyOffset'>;
}

/** Tonight's whole sky from the place, with every record of the list that is up marked on it, and the time control. */
export const DomeChart = pure(function DomeChart(props: DomeChartProps) {
  const { charts, moment, time } = props;
  return (
    <section class="dome" aria-labelledby="dome-title">
      <div class="spec-title sky-title">
        <h2 id="dome-title">The Sky Overhead</h2>
        <span class="dome-moment">{props.offsetMinutes === 0 ? `NOW · ${time(moment)}` : `AT ${time(moment)}`}</span>
      </div>
      <div class="dome-body">
        {charts && 'stars' in charts ? <DomeDrawing {...props} data={charts} /> : <p class="chart-wait">{charts && 'failed' in charts ? charts.failed : 'Loading the star chart'}</p>}
        <TimeControl {...props} />
      </div>
    </section>
  );
});

/** The sky at a moment from a place, as both the drawing and its text alternative tell it. */
interface SkyOverhead {
  moment: Date;
  frame: ReturnType<typeof localFrame>;
  sun: BodyOnChart;
  bodiesUp: BodyOnChart[];
  twilight: Twilight;
}

function skyOverhead(place: Place, moment: Date): SkyOverhead {
  const site = siteOf(place);
  const bodies = bodiesAt(moment, site);
  const sun = bodies[0]!;
  return {
    moment,
    frame: localFrame(moment, site),
    sun,
    bodiesUp: bodies.filter((body) => body.place.horizontal.altitude > 0),
    twilight: twilightOf(sun.place.horizontal.altitude),
  };
}

function DomeDrawing({ rows, place, moment, time, actions, data }: DomeChartProps & { data: SkyChartData }) {
  // Worked out once a moment: the marks, which follow the sky a task later, draw again without it.
  const sky = useMemo(() => skyOverhead(place, moment), [place, moment]);
  const { twilight, bodiesUp } = sky;
  const marked = useMemo(() => rows.filter((row) => row.now.horizontal.altitude > 0), [rows]);
  const below = rows.length - marked.length;
  const description = [
    `The whole sky from ${place.name} at ${time(moment)}, as seen looking up: the zenith at the centre, the horizon at the rim, north at the top and east on the left.`,
    `Stars to magnitude ${FAINTEST} and the constellation figures; ${TWILIGHT_NAMES[twilight]}.`,
    bodiesUp.length > 0 ? `Up: ${bodiesUp.map((body) => body.body).join(', ')}.` : '',
    `${marked.length} records of the list are marked${below > 0 ? `; ${below} are below the horizon then` : ''}.`,
  ]
    .filter(Boolean)
    .join(' ');
  return (
    <svg class="sky-chart dome-chart" viewBox={`0 0 ${SIZE} ${SIZE}`} role="group" aria-labelledby="dome-svg-title" aria-describedby="dome-svg-desc">
      <title id="dome-svg-title">{`The sky from ${place.name} at ${time(moment)}`}</title>
      <desc id="dome-svg-desc">{description}</desc>
      <DomeSky sky={sky} data={data} />
      <circle class="dome-rim" cx={DOME.middle} cy={DOME.middle} r={DOME.radius} />
      <Cardinals />
      <DomeMarks marked={marked} actions={actions} />
    </svg>
  );
}

/** The sky itself at the moment: its tint, stars, figures, Sun, Moon and planets; the marks apart. */
const DomeSky = pure(function DomeSky({ sky, data }: { sky: SkyOverhead; data: SkyChartData }) {
  const { moment, frame, sun, bodiesUp, twilight } = sky;
  const stars = starsOnDome(data.stars, DOME, frame, FAINTEST);
  const figures = figuresOnDome(data.figures, DOME, frame);
  const labels = figures.flatMap((figure) => (figure.label ? [{ name: figure.name, at: figure.label }] : []));
  const sunAt = domePoint(DOME, sun.place.horizontal);
  // The Sun's glow stands at its place below the rim and fades as it sinks to 18°.
  const glow = sun.place.horizontal.altitude > 0 ? 1 : Math.max(0, 1 + sun.place.horizontal.altitude / 18);
  return (
    <>
      <defs>
        <clipPath id="dome-clip">
          <circle cx={DOME.middle} cy={DOME.middle} r={DOME.radius} />
        </clipPath>
        <radialGradient id="dome-twilight" gradientUnits="userSpaceOnUse" cx={sunAt.x} cy={sunAt.y} r={DOME.radius * 1.6}>
          <stop class="twilight-near" offset="0" />
          <stop class="twilight-far" offset="1" />
        </radialGradient>
      </defs>
      <circle class={`dome-sky ${twilight}`} cx={DOME.middle} cy={DOME.middle} r={DOME.radius} />
      <g clip-path="url(#dome-clip)">
        {glow > 0 && <circle class="dome-glow" cx={DOME.middle} cy={DOME.middle} r={DOME.radius} fill="url(#dome-twilight)" opacity={glow.toFixed(2)} />}
        {[30, 60].map((altitude) => (
          <circle key={altitude} class="dome-ring" cx={DOME.middle} cy={DOME.middle} r={((90 - altitude) / 90) * DOME.radius} />
        ))}
        <FigureLines lines={figures.flatMap((figure) => figure.lines)} />
        <StarDots stars={stars} />
        <FigureNames labels={labels} />
        {bodiesUp.map((body) => {
          const at = domePoint(DOME, body.place.horizontal);
          if (body.body === 'Moon') {
            return (
              <MoonDisc
                key="Moon"
                at={at}
                radius={8}
                fractionLit={moonLit(moment)}
                towardsSun={sunwardOnChart(body.direction, sun.direction, (direction) => domePointOf(DOME, frame, direction))}
              />
            );
          }
          return (
            <g key={body.body} class={body.body === 'Sun' ? 'chart-body chart-sun' : 'chart-body'}>
              <circle cx={at.x} cy={at.y} r={body.body === 'Sun' ? 8 : 3.5} />
              <BodyName at={at} width={SIZE} name={body.body} />
            </g>
          );
        })}
      </g>
    </>
  );
});

/** A mark for every record of the list that is up, a Tab stop in the list's order. */
const DomeMarks = pure(function DomeMarks({ marked, actions }: { marked: readonly TonightRow[]; actions: DomeChartProps['actions'] }) {
  return (
    <g class="dome-marks">
      {marked.map((row) => {
        const at = domePoint(DOME, row.now.horizontal);
        const name = `${row.record.name}, ${altitudeText(row.now.horizontal.altitude)} ${compassPoint(row.now.horizontal.azimuth)}`;
        const open = () => actions.openRecord(row.record);
        const { role, onKeyDown } = keyboardLink(open);
        // An SVG element's attributes keep their case, and only a lowercase tabindex makes it a Tab stop.
        // One transform a mark, its parts fixed inside it: a step of the time control sets one
        // attribute for each mark rather than five.
        const left = at.x > SIZE - 140;
        return (
          <g
            key={`${row.record.category}/${row.record.id}`}
            class="dome-mark"
            transform={`translate(${at.x.toFixed(1)} ${at.y.toFixed(1)})`}
            aria-label={name}
            role={role}
            tabindex={0}
            onClick={open}
            onKeyDown={onKeyDown}
          >
            <circle class="mark-hit" r={9} />
            <circle class="mark-ring" r={5.5} />
            <text class="mark-name" x={left ? -9 : 9} y={4} text-anchor={left ? 'end' : 'start'}>
              {row.record.name}
            </text>
          </g>
        );
      })}
    </g>
  );
});

function Cardinals() {
  const letters: [string, number][] = [
    ['N', 0],
    ['E', 90],
    ['S', 180],
    ['W', 270],
  ];
  return (
    <g class="dome-cardinals" aria-hidden="true">
      {letters.map(([letter, azimuth]) => {
        const at = domePoint(DOME, { altitude: -11, azimuth });
        return (
          <text key={letter} x={at.x} y={at.y + 5} text-anchor="middle">
            {letter}
          </text>
        );
      })}
    </g>
  );
}

/** From now to dawn in steps of a quarter hour, by arrow keys or dragging; "Now" comes back. */
function TimeControl({ moment, offsetMinutes, steps, dawn, time, actions }: DomeChartProps) {
  const step = offsetMinutes / SKY_STEP_MINUTES;
  const ahead = offsetMinutes === 0 ? 'now' : `in ${hoursText(offsetMinutes / 60)}`;
  return (
    <div class="time-control">
      <label class="tc-label" for="sky-time">
        Sky at <output for="sky-time">{time(moment)}</output> <small>{ahead}</small>
      </label>
      <input
        id="sky-time"
        type="range"
        min={0}
        max={steps}
        step={1}
        value={step}
        disabled={steps === 0}
        aria-valuetext={`${time(moment)}, ${ahead}`}
        onInput={(event) => actions.setSkyOffset(Number(event.currentTarget.value) * SKY_STEP_MINUTES)}
      />
      <button class="chip" disabled={offsetMinutes === 0} onClick={() => actions.setSkyOffset(0)}>
        Now
      </button>
      <span class="tc-end">{steps === 0 ? 'dawn has come' : `dawn ${time(dawn)}`}</span>
    </div>
  );
}
