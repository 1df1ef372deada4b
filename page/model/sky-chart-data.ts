/**
 * The stars and constellation figures of the sky charts, loaded the first time a chart
 * is shown. Together some 220 KB of data, they are a chunk of their own, fetched from
 * the asset store by a dynamic import, and not part of the console's script.
 */
import { chartDataFrom, type FigureRows, type SkyChartData, type StarRows } from '../sky/chart/chart-data';

let loading: Promise<SkyChartData> | undefined;

/** The charts' data, read once and shared. A failed load is not kept, so the next call tries again. */
export function loadSkyChartData(): Promise<SkyChartData> {
  loading ??= Promise.all([import('../sky/data/stars.json'), import('../sky/data/figures.json')]).then(
    ([stars, figures]) => chartDataFrom(stars.default as unknown as StarRows, figures.default as unknown as FigureRows),
    (error: unknown) => {
      loading = undefined;
      throw new Error(`The star charts could not be loaded: ${error instanceof Error ? error.message : String(error)}`);
    },
  );
  return loading;
}
