import { parseArticle } from '../../catalog/article';
import type { CatalogRecord, RecordKey } from '../../catalog/record';
import type { ConsoleActions } from '../../model/actions';
import { isSaved, type RecordSnapshot } from '../../model/lists';
import { lookupRecord, relatedRecords, sectionName } from '../../model/queries';
import { saveButtonName, VIEW_TITLE_ID } from '../common/activation';
import { EmptyLine } from '../common/empty-line';
import { LabelStrip } from '../common/masthead';
import { hideBrokenPicture, imagePath, showLoadedPicture } from '../common/picture';
import { RecordTable } from '../record-table';
import type { ObserverProps } from '../observer/props';
import { SkyPanel } from './sky-panel';
import './style.css';

interface RecordViewProps {
  catalog: readonly CatalogRecord[];
  recordKey: RecordKey;
  favorites: RecordSnapshot[];
  actions: ConsoleActions;
  observer: ObserverProps;
}

/** "CLASS · PLANETS · GAS GIANTS", the sub-class left out when the record has none. */
export function classLine(record: CatalogRecord): string {
  const section = `CLASS · ${sectionName(record.category).toUpperCase()}`;
  return record.subLabel ? `${section} · ${record.subLabel.toUpperCase()}` : section;
}

/** One record as a data sheet, always read from the live catalogue by its key. */
export function RecordView({ catalog, recordKey, favorites, actions, observer }: RecordViewProps) {
  const record = lookupRecord(catalog, recordKey);
  if (!record) return <EmptyLine>RECORD NOT FOUND</EmptyLine>;
  const article = parseArticle(record.wikiContent);
  const saved = isSaved(favorites, record);
  const related = relatedRecords(catalog, record);
  const section = sectionName(record.category).toUpperCase();
  return (
    <>
      <button class="back" onClick={() => actions.navigate({ name: 'category', id: record.category })}>
        {`← ${section} INDEX`}
      </button>
      <div class="rec-head">
        <span class="id">{record.desig}</span>
        <span class="cl">{classLine(record)}</span>
        <button
          class={saved ? 'fav-btn on' : 'fav-btn'}
          aria-label={saveButtonName(record.name, saved)}
          aria-pressed={saved}
          onClick={() => actions.toggleSaved(record)}
        >
          {saved ? '★ SAVED' : '☆ SAVE RECORD'}
        </button>
      </div>
      <h1 id={VIEW_TITLE_ID} class="det-name" tabIndex={-1}>
        {record.name}
      </h1>
      <p class="det-tag">{record.description}</p>
      <div class="det-grid">
        <div class="det-summary">
          <div class="lb">SUMMARY</div>
          <p>{article.summary || record.description}</p>
        </div>
        <div class="det-figure">
          <div class="noimg">NO SIGNAL</div>
          <img src={imagePath(record.id)} alt={record.name} onError={hideBrokenPicture} onLoad={showLoadedPicture} />
        </div>
      </div>
      {article.facts.length > 0 && (
        <>
          <div class="spec-title">
            <span>Measured Parameters</span>
            <b>{`${article.facts.length} FIELDS`}</b>
          </div>
          <div class="spec">
            {article.facts.map((fact, index) => (
              <div key={index} class="srow">
                <div class="sk">{fact.label || '—'}</div>
                <div class="sv">{fact.value}</div>
              </div>
            ))}
          </div>
        </>
      )}
      <SkyPanel record={record} actions={actions} {...observer} />
      {related.length > 0 && (
        <>
          <LabelStrip title="Related Records" count={section} />
          <RecordTable items={related} favorites={favorites} actions={actions} />
        </>
      )}
    </>
  );
}
