// Prints the shipped catalogue as JSON for the imagery generator: one object per
// record with its section, sub-class, name and parsed key facts, so the renders
// follow the same facts the record view shows.
import { shippedCatalog } from '../../page/catalog/assemble';
import { parseArticle } from '../../page/catalog/article';

const records = shippedCatalog().map((record) => {
  const { summary, facts } = parseArticle(record.wikiContent);
  return {
    id: record.id,
    name: record.name,
    description: record.description,
    category: record.category,
    subLabel: record.subLabel,
    summary,
    facts,
  };
});

process.stdout.write(JSON.stringify(records));
