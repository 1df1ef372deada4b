import type { ComponentChildren } from 'preact';
import type { CatalogRecord } from '../catalog/record';
import { SECTIONS } from '../catalog/sections';
import type { ConsoleActions } from '../model/actions';
import { catalogSize, recordsOfSection } from '../model/queries';
import { HOME, type ConsoleState, type Route } from '../model/state';
import { mountView } from '../model/telescope';
import { linkBehaviour, VIEW_TITLE_ID } from '../views/common/activation';
import { AbortButton } from '../views/observer/telescope';
import { breadcrumb } from './breadcrumb';
import './frame.css';

interface FrameProps {
  state: ConsoleState;
  /** The effective route, which the sidebar marks and the top line names. */
  route: Route;
  catalog: readonly CatalogRecord[];
  actions: ConsoleActions;
  /** The view of the effective route. */
  children: ComponentChildren;
}

/** The sidebar and top line around the view of the effective route. */
export function Frame({ state, route, catalog, actions, children }: FrameProps) {
  const [crumbFirst, crumbSecond] = breadcrumb(route, state.searchText, catalog);
  return (
    <div class="shell">
      <Sidebar route={route} state={state} catalog={catalog} actions={actions} />
      <div class="main">
        <div class="topline">
          <span class="crumb">
            <b>{crumbFirst}</b>
            {' / '}
            {crumbSecond}
          </span>
          <div class="top-spacer" />
          <TelescopeBadge state={state} actions={actions} />
          <label class="cmd">
            <span class="slash">/</span>
            <input
              type="text"
              value={state.searchText}
              placeholder="search catalog"
              onInput={(event) => actions.setSearchText(event.currentTarget.value)}
            />
          </label>
        </div>
        <div class="content" role="main" aria-labelledby={VIEW_TITLE_ID}>
          {children}
        </div>
      </div>
    </div>
  );
}

/**
 * The mount's state on every view once a server is connected, with an Abort while the
 * mount moves: a slew can be stopped from wherever the user has gone since starting it.
 */
function TelescopeBadge({ state, actions }: Pick<FrameProps, 'state' | 'actions'>) {
  const view = mountView(state.telescope);
  if (view.phase === 'disconnected') return null;
  // The state alone, no progress: the top line is drawn over a blur of the page, and
  // repainting it with every position report cost more than the figure is worth here.
  return (
    <div class="scope-badge">
      <span>{`◎ ${view.stateText.toUpperCase()}`}</span>
      {view.phase === 'slewing' && <AbortButton onAbort={actions.telescope.abort} label="Abort the slew" />}
    </div>
  );
}

type SidebarProps = Omit<FrameProps, 'children'>;

const CONSOLE_LINKS: { glyph: string; text: string; route?: Route }[] = [
  { glyph: '☾', text: ' Tonight', route: { name: 'tonight' } },
  { glyph: '◎', text: ' Telescope', route: { name: 'telescope' } },
  { glyph: '◇', text: ' Astronomy News', route: { name: 'news' } },
  { glyph: '✦', text: ' Recently Added', route: { name: 'added' } },
  { glyph: '★', text: ' Saved Records', route: { name: 'favorites' } },
  { glyph: '⟳', text: ' Surprise Me' },
];

function Sidebar({ route, state, catalog, actions }: SidebarProps) {
  const size = catalogSize(catalog);
  return (
    <aside class="side">
      <div class="side-head">
        <div class="mark" aria-label="Astrolume, catalog index" {...linkBehaviour(() => actions.navigate(HOME))}>
          <span class="glyph">◍</span>
          <span class="name">
            ASTRO<span>LUME</span>
          </span>
        </div>
        <div class="side-sub">Observatory Console</div>
      </div>
      <div class="nav-label">CATALOG</div>
      <NavItem index="00" label="Index" count={size} on={route.name === 'home'} onClick={() => actions.navigate(HOME)} />
      {SECTIONS.map((section, position) => (
        <NavItem
          key={section.id}
          index={String(position + 1).padStart(2, '0')}
          label={section.name}
          count={recordsOfSection(catalog, section.id).length}
          on={route.name === 'category' && route.id === section.id}
          onClick={() => actions.navigate({ name: 'category', id: section.id })}
        />
      ))}
      <div class="nav-label">CONSOLE</div>
      <div class="side-links">
        {CONSOLE_LINKS.map((link) => (
          <button
            key={link.text}
            class="side-link"
            onClick={() => (link.route ? actions.navigate(link.route) : actions.surprise())}
          >
            <span class="ic">{link.glyph}</span>
            {link.text}
          </button>
        ))}
        <button class={state.night ? 'side-link on' : 'side-link'} aria-pressed={state.night} onClick={actions.toggleNight}>
          <span class="ic">◐</span> Night Vision
        </button>
      </div>
      <div class="side-foot">
        <div class="row">
          <span>MISSION TIME</span>
          <b>{state.clockText}</b>
        </div>
        <div class="row">
          <span>RECORDS</span>
          <b>{size}</b>
        </div>
        <div class="row">
          <span>SAVED</span>
          <b>{state.favorites.length}</b>
        </div>
        <button class="credits" onClick={() => actions.navigate({ name: 'credits' })}>
          Image credits
        </button>
      </div>
    </aside>
  );
}

interface NavItemProps {
  index: string;
  label: string;
  count: number;
  on: boolean;
  onClick: () => void;
}

function NavItem({ index, label, count, on, onClick }: NavItemProps) {
  return (
    <div class={on ? 'nav-item on' : 'nav-item'} aria-current={on ? 'page' : undefined} {...linkBehaviour(onClick)}>
      <span class="idx">{index}</span>
      <span class="lab">{label}</span>
      <span class="ct">{count}</span>
    </div>
  );
}
