import type { CatalogRecord } from '../catalog/record';
import { lookupRecord, sectionName } from '../model/queries';
import type { Route } from '../model/state';

/** The top line's two parts: the bold first word and what follows " / ". */
export type Breadcrumb = [first: string, second: string];

const FIXED: Partial<Record<Route['name'], Breadcrumb>> = {
  home: ['ROOT', 'CATALOG INDEX'],
  favorites: ['LOG', 'SAVED RECORDS'],
  added: ['CATALOG', 'RECENTLY ADDED'],
  credits: ['SYSTEM', 'IMAGE CREDITS'],
  news: ['FEED', 'ASTRONOMY NEWS'],
  tonight: ['SKY', 'TONIGHT'],
  telescope: ['INSTRUMENT', 'TELESCOPE'],
};

/** The breadcrumb of the effective route. */
export function breadcrumb(route: Route, searchText: string, catalog: readonly CatalogRecord[]): Breadcrumb {
  switch (route.name) {
    case 'search':
      return ['SEARCH', `"${searchText.trim()}"`];
    case 'category':
      return ['CATALOG', sectionName(route.id).toUpperCase()];
    case 'detail': {
      const record = lookupRecord(catalog, { category: route.category, id: route.id });
      return ['RECORD', record?.desig ?? '—'];
    }
    default:
      return FIXED[route.name] ?? FIXED.home!;
  }
}
