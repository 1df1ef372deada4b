import type { PlaceEditor } from '../../model/place-editor';
import type { SkyCharts } from '../../model/state';
import type { Place } from '../../sky/place';

/** What every view that shows the sky takes from the console: the place, its editor, the time. */
export interface ObserverProps {
  place: Place;
  placeEditor: PlaceEditor | null;
  /** The current minute: the sky is worked out again as it changes. */
  now: Date;
  /** The system's time zone: times in another are said to be. */
  systemZone: string | undefined;
  /** The charts' stars and figures, once loaded. */
  skyCharts: SkyCharts;
}
