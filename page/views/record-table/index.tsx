import { recordKeyText } from '../../catalog/record';
import type { ConsoleActions } from '../../model/actions';
import { isSaved, type RecordSnapshot } from '../../model/lists';
import { sectionName } from '../../model/queries';
import { linkBehaviour, saveButtonName } from '../common/activation';
import { hideBrokenPicture, imagePath, showLoadedPicture } from '../common/picture';
import { pure } from '../common/pure';
import { useRowsBuilt } from './rows-built';
import './style.css';

export const DESIG_PLACEHOLDER = 'ALX-····';

/** Right-aligned by the view itself: the style sheet leaves the header's last cell alone. */
const RIGHT = { textAlign: 'right' } as const;

interface RecordTableProps {
  /** Records or snapshots, already chosen and ordered by the caller. */
  items: readonly RecordSnapshot[];
  favorites: readonly RecordSnapshot[];
  actions: Pick<ConsoleActions, 'openRecord' | 'toggleSaved'>;
}

/** The one list of records: a header row and a row per item, keyed by section and id. */
export function RecordTable({ items, favorites, actions }: RecordTableProps) {
  const built = useRowsBuilt(items.length);
  return (
    <div class="tbl boot">
      <div class="trow head">
        <div>Desig.</div>
        <div />
        <div>Designation / Summary</div>
        <div>Class</div>
        <div style={RIGHT}>Action</div>
      </div>
      {items.slice(0, built).map((item) => (
        <RecordRow
          key={recordKeyText({ category: item.category ?? '', id: item.id ?? '' })}
          item={item}
          saved={isSaved(favorites, item)}
          actions={actions}
        />
      ))}
    </div>
  );
}

interface RecordRowProps {
  item: RecordSnapshot;
  saved: boolean;
  actions: RecordTableProps['actions'];
}

/** Rendered again only when its item, its saved mark or the actions change. */
const RecordRow = pure(function RecordRow({ item, saved, actions }: RecordRowProps) {
  const toggle = (event: MouseEvent) => {
    event.stopPropagation(); // saving must not open the record
    actions.toggleSaved(item);
  };
  return (
    <div class="trow" {...linkBehaviour(() => actions.openRecord(item))}>
      <div class="desig">{item.desig || DESIG_PLACEHOLDER}</div>
      {/* Lazy, and named before the source so the engine sees it first: starting
          hundreds of picture loads at once held a long search up for a few hundred
          milliseconds; rows further down ask for theirs as they scroll into view.
          Decoded off the page's thread, so a table's pictures never hold a click up. */}
      <img
        class="thumb"
        loading="lazy"
        decoding="async"
        src={imagePath(item.id)}
        alt=""
        onError={hideBrokenPicture}
        onLoad={showLoadedPicture}
      />
      <div class="nm">
        {item.name}
        <small>{item.description}</small>
      </div>
      <div class="cls">{sectionName(item.category ?? '')}</div>
      <div class="go">
        <button
          class={saved ? 'mini-fav on' : 'mini-fav'}
          title={saved ? 'Remove from saved' : 'Save record'}
          aria-label={saveButtonName(item.name ?? '', saved)}
          aria-pressed={saved}
          onClick={toggle}
        >
          {saved ? '★' : '☆'}
        </button>
        OPEN →
      </div>
    </div>
  );
});
