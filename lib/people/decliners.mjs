// The engine's calls as the people API declines a field with them: (name, kind, sex, ca, lang),
// for first names and surnames through flexMended (or flex, for raw endings), patronymics through
// flexPatronymic, and the vocative of all three through flexVocative.

import { engineVocative } from '../vocabulary.mjs';
import { plainEnding } from './text.mjs';

function declinerWith(words, patronymics, vocative) {
  return (name, kind, sex, ca, lang) => {
    if (ca === engineVocative) return vocative(name, sex, kind, lang);
    return kind === 'patronymics'
      ? patronymics(name, sex, ca, lang)
      : words(name, sex, ca, kind, lang);
  };
}

// mended: the rule data with its mends, which the people API declines with; raw: flex's own,
// for raw endings. plainFor(apostrophe): mended, its answers written as plain text with
// `apostrophe` as a whole, for names that hold no stored form of their own (declineField's
// plain names): where the engine can (withEndingsWritten), an answer made from a change takes
// endings written so already, at no cost of its own. The plain decliners of a few apostrophes
// are kept.
export function decliners(engine) {
  const { flex, flexMended, flexPatronymic, flexVocative } = engine;
  const mended = declinerWith(flexMended, flexPatronymic, flexVocative);
  const raw = declinerWith(flex, flexPatronymic, flexVocative);
  const plainDecliners = new Map();
  function plainFor(apostrophe) {
    let decliner = plainDecliners.get(apostrophe);
    if (decliner !== undefined) return decliner;
    const write = (text) => plainEnding(text, apostrophe);
    const written = engine.withEndingsWritten?.(write);
    const vocative = (name, sex, kind, lang) => write(flexVocative(name, sex, kind, lang));
    decliner = written
      ? declinerWith(written.flexMended, written.flexPatronymic, vocative)
      : (name, kind, sex, ca, lang) => write(mended(name, kind, sex, ca, lang));
    if (plainDecliners.size >= 8) plainDecliners.clear();
    plainDecliners.set(apostrophe, decliner);
    return decliner;
  }
  return { mended, raw, plainFor };
}
