import type { CatalogRecord } from '../catalog/record';
import { openExternalLink } from '../bridge/external-link';
import type { ConsoleActions } from '../model/actions';
import type { RecordSnapshot } from '../model/lists';
import type { NewsState } from '../model/news';
import type { PlaceEditor } from '../model/place-editor';
import type { FinderField, Route, SkyCharts } from '../model/state';
import type { TonightFilters } from '../model/tonight-filters';
import type { Place } from '../sky/place';
import { pure } from '../views/common/pure';
// The entry animation of the views' lists, then the views in the order the console
// offers them (the index, its sections and their records, a search, the sidebar's
// links, the credits at its foot): the order of these imports is the order of their
// rules in the one bundled style sheet. The views' rules style different elements,
// so their order keeps the sheet stable rather than deciding any style.
import './entry-animation.css';
import { IndexView } from '../views/index';
import { SectionView } from '../views/section';
import { RecordView } from '../views/record';
import { TonightView } from '../views/tonight';
import { TelescopeView } from '../views/telescope';
import { SearchView } from '../views/search';
import { NewsView } from '../views/news';
import { AddedView } from '../views/added';
import { SavedView } from '../views/saved';
import { CreditsView } from '../views/credits';

interface ContentProps {
  /** The effective route. */
  route: Route;
  /** The search text while a search is shown, else empty. */
  searchText: string;
  favorites: RecordSnapshot[];
  recent: RecordSnapshot[];
  news: NewsState;
  /** Today's UTC date, which picks the record of the day. */
  today: string;
  catalog: readonly CatalogRecord[];
  actions: ConsoleActions;
  place: Place;
  placeEditor: PlaceEditor | null;
  tonightFilters: TonightFilters;
  /** The current minute, from which the sky is worked out. */
  minute: number;
  systemZone: string | undefined;
  skyCharts: SkyCharts;
  finderField: FinderField | null;
  skyOffsetMinutes: number;
}

/**
 * The view of the effective route. It takes everything it shows as props, the
 * clock aside, so a clock tick leaves it alone while any change it shows renders it;
 * the sky moves with the minute.
 */
export const Content = pure(function Content(props: ContentProps) {
  const { route, searchText, favorites, recent, news, today, catalog, actions } = props;
  const observer = { place: props.place, placeEditor: props.placeEditor, now: new Date(props.minute), systemZone: props.systemZone, skyCharts: props.skyCharts };
  switch (route.name) {
    case 'search':
      return <SearchView catalog={catalog} searchText={searchText} favorites={favorites} actions={actions} />;
    case 'category':
      return <SectionView catalog={catalog} sectionId={route.id} favorites={favorites} actions={actions} />;
    case 'detail':
      return (
        <RecordView
          catalog={catalog}
          recordKey={{ category: route.category, id: route.id }}
          favorites={favorites}
          actions={actions}
          observer={observer}
          finderField={props.finderField}
        />
      );
    case 'tonight':
      return (
        <TonightView
          catalog={catalog}
          {...observer}
          filters={props.tonightFilters}
          favorites={favorites}
          actions={actions}
          skyOffsetMinutes={props.skyOffsetMinutes}
        />
      );
    case 'telescope':
      return <TelescopeView actions={actions} />;
    case 'favorites':
      return <SavedView favorites={favorites} actions={actions} />;
    case 'added':
      return <AddedView catalog={catalog} favorites={favorites} actions={actions} />;
    case 'credits':
      return <CreditsView onOpenSource={openExternalLink} />;
    case 'news':
      return <NewsView news={news} onRefresh={actions.refreshNews} onOpenArticle={openExternalLink} />;
    case 'home':
      return <IndexView catalog={catalog} today={today} favorites={favorites} recent={recent} actions={actions} />;
  }
});
