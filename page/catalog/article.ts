export interface KeyFact {
  label: string;
  value: string;
}

export interface ParsedArticle {
  summary: string;
  facts: KeyFact[];
}

/** "key facts:" in any mix of ASCII capitals; the one space and the colon are required. */
const MARKER = /[Kk][Ee][Yy] [Ff][Aa][Cc][Tt][Ss]:/;

/** Optional white space, a hyphen-minus or "•", then the bullet's content. */
const BULLET = /^\s*[-\u2022]([\s\S]*)$/;

/**
 * Splits an article into its summary and key facts. String trim() and \s both
 * cover exactly the Unicode white space the format allows (no-break space included).
 */
export function parseArticle(text: string | null | undefined): ParsedArticle {
  if (!text) return { summary: '', facts: [] };
  const marker = MARKER.exec(text);
  if (!marker) return { summary: text, facts: [] };
  const summary = text.slice(0, marker.index).trim();
  const block = text.slice(marker.index + marker[0].length);
  const facts: KeyFact[] = [];
  for (const line of block.split('\n')) {
    const fact = parseBullet(line);
    if (fact) facts.push(fact);
  }
  return { summary, facts };
}

function parseBullet(line: string): KeyFact | undefined {
  const bullet = BULLET.exec(line);
  if (!bullet) return undefined;
  const content = bullet[1].trim();
  if (!content) return undefined;
  const colon = content.indexOf(':');
  if (colon < 0) return { label: '', value: content };
  return { label: content.slice(0, colon).trim(), value: content.slice(colon + 1).trim() };
}
