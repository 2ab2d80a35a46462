/*
 * Reads tables of texts from CSV, lays them over those already known, and looks texts up by
 * language and term. The known texts sit behind a shared pointer and are replaced as a whole, not
 * altered in place, so a background import or a delayed export can read its own snapshot while the
 * current one moves on. Both imports go through `LayOver`, which builds a new map and touches no
 * member state; a table that it rejects therefore leaves the current texts as they were. Lookups
 * try the chosen language first and then the fallback.
 */
#include "engine/locale/localization.h"

#include <csv.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <ranges>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/codec/utf8.h"
#include "engine/core/global.h"
#include "engine/tasks/background.h"
#include "engine/text/right_to_left.h"

namespace Engine {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Adds to the last row, so one must be open before parsing starts; `EndRow` opens the next.
void AddCell(void* bytes, std::size_t size, void* rows) {
  static_cast<Rows*>(rows)->back().emplace_back(std::string_view(static_cast<char*>(bytes), size));
}

void EndRow(int /*terminator*/, void* rows) { static_cast<Rows*>(rows)->emplace_back(); }

Rows ParseCsv(std::string_view csv) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  // Left in place, the mark would become part of the first header cell.
  if (csv.starts_with(BYTE_ORDER_MARK)) csv.remove_prefix(BYTE_ORDER_MARK.size());

  csv_parser parser{};
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  // The parser itself is on the stack; this frees the buffer that it allocates, also when the
  // table is rejected.
  const std::unique_ptr<csv_parser, decltype(&csv_free)> release(&parser, &csv_free);

  Rows rows(1);
  // `csv_fini` delivers a last row that has no line break, and with the strict flags it fails on a
  // quote left open.
  if (ValidTextLength(csv) != csv.size() ||
      csv_parse(&parser, csv.data(), csv.size(), AddCell, EndRow, &rows) != csv.size() ||
      csv_fini(&parser, AddCell, EndRow, &rows) != 0) {
    throw std::runtime_error("The localisation table is not valid UTF-8 CSV.");
  }
  rows.pop_back();  // The one that the last row's end opened.
  return rows;
}

/// Appends the text as one quoted cell.
void WriteCell(std::string& csv, std::string_view text) {
  const std::size_t start = csv.size();
  // The first call only measures, and the second writes. For example, a"b takes six bytes, as the
  // quote is doubled and two more surround the cell.
  csv.resize(start + csv_write(nullptr, 0, text.data(), text.size()));
  csv_write(csv.data() + start, csv.size() - start, text.data(), text.size());
}

/// Characters that show nothing on their own: white space, controls, and those that are not drawn.
constexpr std::pair<char32_t, char32_t> BLANK_RANGES[] = {
    {0x0000, 0x0020},   {0x007F, 0x00A0},   {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},
    {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F},
    {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool IsBlankCharacter(char32_t character) {
  return std::ranges::any_of(BLANK_RANGES, [character](const auto& range) {
    return range.first <= character && character <= range.second;
  });
}

}  // namespace

bool IsBlank(std::string_view text) {
  // Text without any characters counts as blank too, since the test holds for an empty range.
  return std::ranges::all_of(DecodeUtf8(text), IsBlankCharacter);
}

Localization& Localization::Current() { return Global<Localization>(); }

Localization::Merge Localization::LayOver(const Known& known, std::string_view csv,
                                          std::optional<std::string_view> wanted) {
  const Rows rows = ParseCsv(csv);
  if (rows.empty() || rows.front().size() < 2) {
    throw std::runtime_error("The localisation table names no language.");
  }
  const auto& languages = rows.front();
  Texts read;
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    // Cells beyond the header's width have no language and are ignored; a short row simply ends
    // early.
    for (std::size_t column = 1; column < std::min(row->size(), languages.size()); ++column) {
      const std::string& text = (*row)[column];
      // Blank cells are skipped, so they cannot wipe out a known text. If a term occurs twice, the
      // later text that is not blank wins.
      if (!IsBlank(text)) read[languages[column]].insert_or_assign(row->front(), text);
    }
  }
  if (wanted) {
    // The language that would be shown must have text in this very table: one that is known only
    // from earlier tables still leads to the exception.
    const std::string_view shown =
        read.contains(*wanted) || known->contains(*wanted) ? *wanted : FALLBACK_LANGUAGE;
    if (!read.contains(shown)) {
      throw std::runtime_error(fmt::format("The localisation table has no text in {}.", shown));
    }
  }

  // These views point at keys inside `read`. The merge below moves the texts out but leaves the
  // keys, so the views stay valid.
  std::set<std::string_view> readTerms;
  for (const Terms& terms : read | std::views::values) {
    for (const std::string& term : terms | std::views::keys) readTerms.insert(term);
  }
  // Compared with the texts as they were before merging: one known term, in whatever language,
  // without text in the new table is enough to set the flag.
  Merge merge{.texts = nullptr,
              .laid = {.lacksKnownTerms = std::ranges::any_of(*known, [&](const auto& language) {
                         return std::ranges::any_of(language.second, [&](const auto& term) {
                           return !readTerms.contains(term.first);
                         });
                       })}};
  auto merged = std::make_shared<Texts>(*known);
  for (auto& [language, terms] : read) {
    Terms& into = (*merged)[language];
    for (auto& [term, text] : terms) into.insert_or_assign(term, std::move(text));
  }
  merge.texts = std::move(merged);
  return merge;
}

void Localization::Take(Known texts) {
  _texts = std::move(texts);
  Changed();
}

Localization::Laid Localization::Import(std::string_view csv,
                                        std::optional<std::string_view> wanted) {
  Merge merge = LayOver(_texts, csv, wanted);
  Take(std::move(merge.texts));
  return merge.laid;
}

Task<Localization::Laid> Localization::ImportInBackground(std::string csv,
                                                          std::optional<std::string> wanted) {
  // Shared, because a retry reads the table again and copying the pointer is cheap.
  const auto table = std::make_shared<const std::string>(std::move(csv));
  while (true) {
    // Holding this reference keeps the old map alive, so no new map can take its address and pass
    // the comparison below.
    Known known = _texts;
    auto laying = InBackground([known, table, wanted] { return LayOver(known, *table, wanted); });
    Merge merge = co_await laying;
    // Another import finished during the wait. Using this result would lose its texts, so the
    // merge is done again over them.
    if (_texts != known) continue;
    std::swap(_texts, merge.texts);
    // Dropped here so that this reference is not the one that frees the old map on this thread.
    known.reset();
    // Freeing a large table would hold up the frame as much as reading one.
    InBackground([old = std::move(merge.texts)]() mutable { old.reset(); });
    Changed();
    co_return merge.laid;
  }
}

std::string Localization::Export() const { return ExportLater()(); }

std::function<std::string()> Localization::ExportLater() const {
  // Captures the texts and not the object, so the function may run later, and gives the table as
  // it was when it was made.
  return [known = _texts] {
    std::string csv;
    WriteCell(csv, "Key");
    // Languages can have different terms; the set gathers them into one sorted list without
    // duplicates.
    std::set<std::string_view> terms;
    for (const auto& [language, texts] : *known) {
      csv += ',';
      WriteCell(csv, language);
      for (const std::string& term : texts | std::views::keys) terms.insert(term);
    }
    for (const std::string_view term : terms) {
      csv += '\n';
      WriteCell(csv, term);
      for (const Terms& texts : *known | std::views::values) {
        // The comma is written even without a text, to keep the columns in line with the header: a
        // term known only in the second of two languages has an empty cell before its text.
        csv += ',';
        if (const auto text = texts.find(term); text != texts.end()) WriteCell(csv, text->second);
      }
    }
    return csv;
  };
}

std::string_view Localization::LanguageFor(std::string_view wanted) const {
  // The result may be a view of the argument, so the caller's string has to outlive it.
  return HasLanguage(wanted) ? wanted : FALLBACK_LANGUAGE;
}

void Localization::SetLanguage(std::string_view language) {
  if (language == _language) return;
  _language = language;
  Changed();
}

std::optional<std::string> Localization::Translate(std::string_view term) const {
  for (const std::string_view language : {std::string_view(_language), FALLBACK_LANGUAGE}) {
    const auto terms = _texts->find(language);
    if (terms == _texts->end()) continue;
    if (const auto text = terms->second.find(term); text != terms->second.end()) {
      // The chosen language decides on the right-to-left treatment, also when the text came from
      // the fallback.
      return IsRightToLeftLanguage(_language) ? FixRightToLeft(text->second) : text->second;
    }
  }
  return std::nullopt;
}

std::string FillParameters(std::string_view text, const ParameterSource& source) {
  std::string filled;
  for (auto close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
    // Takes the nearest opening brace before the closing one. In "Hi {name}!" they are at 3 and 8,
    // so the source is asked for "name"; in "{a{b}}" it is asked for "b".
    const auto open = text.rfind('{', close);
    const std::optional<std::string> value =
        open == std::string_view::npos
            ? std::nullopt
            : source(std::string(text.substr(open + 1, close - open - 1)));
    // Without a value the text is copied up to and including the closing brace, so unknown
    // parameters stay readable.
    filled += text.substr(0, value ? open : close + 1);
    filled += value.value_or("");
    // Scanning goes on behind the brace, so braces inside an inserted value are not filled in
    // turn.
    text.remove_prefix(close + 1);
  }
  return filled += text;
}

}  // namespace Engine
