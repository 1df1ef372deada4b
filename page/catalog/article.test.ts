import { describe, expect, it } from 'vitest';
import { parseArticle } from './article';

const MERCURY =
  'Mercury is the smallest planet.\n\nKey Facts:\n- Distance from Sun: 57.9 million km\n- Diameter: 4,879 km\n- Day length: 59 Earth days\n- Year length: 88 Earth days\n- Surface temperature: -180°C to 430°C';
const METIS = 'Metis is the innermost moon of Jupiter.\n\nKey Facts:- Parent planet: Jupiter\n- Diameter: 43 km\n';

const facts = (text: string) => parseArticle(text).facts.map(({ label, value }) => [label, value]);

describe('parse article', () => {
  it('splits the marker-on-its-own-line form into summary and facts', () => {
    const parsed = parseArticle(MERCURY);
    expect(parsed.summary).toBe('Mercury is the smallest planet.');
    expect(parsed.facts).toHaveLength(5);
    expect(parsed.facts[0]).toEqual({ label: 'Distance from Sun', value: '57.9 million km' });
    expect(parsed.facts[4]).toEqual({ label: 'Surface temperature', value: '-180°C to 430°C' });
  });

  it('reads the first bullet from the marker line, and the final line feed adds nothing', () => {
    expect(facts(METIS)).toEqual([
      ['Parent planet', 'Jupiter'],
      ['Diameter', '43 km'],
    ]);
  });

  it.each([
    ['an unlabelled bullet', 'S\nKey Facts:\n- Has at least 2 known planets', [['', 'Has at least 2 known planets']]],
    ['two colons, split at the first', 'S\nKey Facts:\n- Launch: 12:30 UTC', [['Launch', '12:30 UTC']]],
    ['a bullet ending with its colon', 'S\nKey Facts:\n- Mass:', [['Mass', '']]],
    ['a bullet that is only a colon', 'S\nKey Facts:\n- :', [['', '']]],
    ['a lone hyphen, or a hyphen and spaces', 'S\nKey Facts:\n-\n-   \n- \t', []],
    ['the "•" bullet', 'S\nKey Facts:\n• Type: Pulsar', [['Type', 'Pulsar']]],
    ['bullets indented by spaces and tabs', 'S\nKey Facts:\n   - A: 1\n\t• B: 2', [['A', '1'], ['B', '2']]],
    ['"*" and en-dash bullets, which are not bullets', 'S\nKey Facts:\n* A: 1\n– B: 2', []],
    ['a value that begins with a hyphen', 'S\nKey Facts:\n- Coldest: -163°C', [['Coldest', '-163°C']]],
    ['no-break spaces around label and value', 'S\nKey Facts:\n-\u00a0Mass\u00a0:\u00a0 2 kg\u00a0', [['Mass', '2 kg']]],
    ['prose and empty lines among bullets', 'S\nKey Facts:\nSome prose\n\n- A: 1\nmore', [['A', '1']]],
    ['a second marker, ignored as a line', 'S\nKey Facts:\n- A: 1\nKey Facts:\n- B: 2', [['A', '1'], ['B', '2']]],
    ['two identical bullets, both kept', 'S\nKey Facts:\n- A: 1\n- A: 1', [['A', '1'], ['A', '1']]],
    ['a carriage return left on a line', 'S\nKey Facts:\n- A: 1\r\n- B: 2\r', [['A', '1'], ['B', '2']]],
  ])('handles %s', (_, text, expected) => {
    expect(facts(text)).toEqual(expected);
  });

  it.each([
    ['KEY FACTS:', true],
    ['key facts:', true],
    ['Key Facts:', true],
    ['kEy FaCtS:', true],
    ['Key Facts', false],
    ['Key  Facts:', false],
    ['KeyFacts:', false],
    ['Key\u00a0Facts:', false],
  ])('finds the marker written %j: %s', (marker, found) => {
    const parsed = parseArticle(`Summary.\n\n${marker}\n- A: 1`);
    expect(parsed.facts.length > 0).toBe(found);
    if (!found) expect(parsed.summary).toBe(`Summary.\n\n${marker}\n- A: 1`);
  });

  it('trims the summary only when a marker exists', () => {
    expect(parseArticle('  \u00a0Plain text, no facts.\n ').summary).toBe('  \u00a0Plain text, no facts.\n ');
    expect(parseArticle('\u00a0 Summary. \n\nKey Facts:\n- A: 1').summary).toBe('Summary.');
  });

  it('gives an empty summary when the text opens with the marker', () => {
    expect(parseArticle('Key Facts:\n- A: 1')).toEqual({ summary: '', facts: [{ label: 'A', value: '1' }] });
  });

  it('keeps bullet lines before the marker in the summary', () => {
    expect(parseArticle('Intro\n- Not: a fact\nKey Facts:\n- A: 1')).toEqual({
      summary: 'Intro\n- Not: a fact',
      facts: [{ label: 'A', value: '1' }],
    });
  });

  it.each([[''], [null], [undefined]])('gives nothing for %j', (text) => {
    expect(parseArticle(text)).toEqual({ summary: '', facts: [] });
  });
});
