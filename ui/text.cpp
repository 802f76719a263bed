/*
 * Turns numbers into text and back without depending on the process locale's decimal point, counts
 * and slices UTF-8 text by characters, and wraps captions into lines. numberText writes whole
 * doubles as integers and hands the rest to shortestText, which looks for the least exponent
 * precision that reads back exactly and then picks fixed or exponent form by length. readNumber
 * takes a leading number out of loose text and passes a cleaned string to readDecimal, which
 * checks the grammar strictly before reading. Character positions come from skipping UTF-8
 * continuation bytes, and wrapCaption relies on them to cut words that are too wide.
 */
#include "ui/text.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ui {

std::string numberText(long long value) {
    return std::to_string(value);
}

std::string numberText(double value) {
    // Whole values below 1e15 go through long long. For example, 3.0 gives "3", while 1e15 goes to
    // shortestText and gives "1e+15".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    return shortestText(value);
}

namespace {

// printf rounds correctly, and writes the process locale's decimal point
// (Italian takes a comma): a point is put in its place. (No streams: the
// browser edition would carry the whole of their locales for this.)
std::string printed(const char* format, int precision, double value) {
    char text[64];
    // snprintf returns the length it would have written, or a negative value on error. The clamp
    // keeps the string inside the buffer in both cases.
    int length = std::snprintf(text, sizeof text, format, precision, value);
    std::string written(text, static_cast<std::size_t>(std::clamp(length, 0, int(sizeof text) - 1)));
    const char* point = std::localeconv()->decimal_point;
    if (point && *point && std::string_view(point) != ".") {
        std::size_t at = written.find(point);
        // Only the first occurrence of the locale's point is replaced, since a number has at most
        // one.
        if (at != std::string::npos) written.replace(at, std::string_view(point).size(), ".");
    }
    return written;
}

std::string exponentForm(double value, int precision) {
    return printed("%.*e", precision, value);
}

// strtod follows the process locale's decimal point: the point is put in
// its place first.
std::optional<double> readClassic(std::string text) {
    const char* point = std::localeconv()->decimal_point;
    if (point && std::string_view(point) != ".") {
        std::size_t at = text.find('.');
        if (at != std::string::npos) text.replace(at, 1, point);
    }
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The whole text must be consumed; empty text and trailing characters both fail.
    if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string shortestText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    // std::signbit keeps the sign of -0.0, which gives "-0".
    if (value == 0) return sign + "0";
    double magnitude = std::fabs(value);
    // The fewest significant digits that read back the same: the correctly
    // rounded ones at the least precision that does.
    std::string form;
    // Precision p gives p + 1 significant digits. The first precision whose text reads back to the
    // same double wins; 17 is the loop's last try. Example: for 0.1, precision 0 gives "1e-01",
    // which already reads back.
    for (int precision = 0; precision <= 17; ++precision) {
        form = exponentForm(magnitude, precision);
        if (readClassic(form) == magnitude) break;
    }
    std::size_t e = form.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (form[i] != '.') digits += form[i];
    }
    int exponent = std::stoi(form.substr(e + 1));
    int n = static_cast<int>(digits.size());
    // The exponent has at least two digits, as printf writes it.
    int exponentDigits = std::max(2, static_cast<int>(std::to_string(std::abs(exponent)).size()));
    // The length in exponent form counts the digits, a point when there is more than one digit,
    // the 'e' with its sign, and the exponent digits. Example: for 0.0001, digits is "1" and the
    // exponent is -4, so the exponent form takes 5 characters and the fixed form "0.0001" takes 6.
    // The result is "1e-04".
    int exponentLength = n + (n > 1 ? 1 : 0) + 2 + exponentDigits;
    int fixedLength = exponent >= n - 1 ? exponent + 1 : exponent >= 0 ? n + 1 : n + 1 - exponent;
    // On a tie, the fixed form wins. Example: for 1.5, the fixed form takes 3 characters against
    // 7, which gives "1.5".
    if (fixedLength <= exponentLength) {
        if (exponent >= n - 1) {
            // A whole number is written as printf writes it: exactly.
            return sign + printed("%.*f", 0, magnitude);
        }
        if (exponent >= 0) {
            return sign + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
        }
        return sign + "0." + std::string(-exponent - 1, '0') + digits;
    }
    std::string exponentText = std::to_string(std::abs(exponent));
    // The exponent is padded with zeros up to exponentDigits.
    exponentText.insert(0, exponentDigits - exponentText.size(), '0');
    return sign + digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + "e" +
           (exponent < 0 ? "-" : "+") + exponentText;
}

// The grammar accepts an optional '-', at least one mantissa digit with an optional fraction, and
// an optional exponent that has digits. It takes no '+' sign, no blanks and no lone ".". The words
// inf, infinity and nan are accepted only in these exact lowercase spellings.
std::optional<double> readDecimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    std::string_view rest = text.substr(i);
    if (rest == "inf" || rest == "infinity") {
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    if (rest == "nan") return negative ? -NAN : NAN;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    std::optional<double> value = readClassic(std::string(text));
    // Spelled-out infinity is accepted above, but a number that overflows to infinity reads as
    // nothing.
    if (value && std::isinf(*value)) return std::nullopt;
    return value;
}

double readNumber(std::string_view text) {
    std::string compact;
    for (char c : text) {
        // Blanks are removed everywhere, even inside the number. Example: " 1 2.5x" is read as
        // "12.5".
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact += c;
    }
    std::size_t i = 0;
    std::string number;
    // A '+' is dropped, because readDecimal takes only '-'.
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        if (compact[i] == '-') number += '-';
        ++i;
    }
    bool point = false;
    bool digits = false;
    // The scan stops at the first other character or at a second point, and no exponent is read
    // here. Example: "1.2.3" gives 1.2, and "-" alone gives 0.
    for (; i < compact.size(); ++i) {
        char c = compact[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    // A number too large for a real reads 0.
    return readDecimal(number).value_or(0);
}

namespace {
// Continuation bytes have the form 10xxxxxx, so every other byte starts a character.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

int textLength(std::string_view text) {
    int n = 0;
    for (unsigned char c : text) {
        if (!isContinuation(c)) ++n;
    }
    return n;
}

std::size_t byteOffset(std::string_view text, int characterIndex) {
    // The result is the byte index of the lead byte of character number characterIndex, counting
    // from 0. An index past the end gives the size of the text. Example: in "aéb", index 2 is at
    // byte 3.
    if (characterIndex <= 0) return 0;
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            if (seen == characterIndex) return i;
            ++seen;
        }
    }
    return text.size();
}

std::string characterAt(std::string_view text, int position) {
    // Positions start at 1, and a position outside the text gives an empty string.
    if (position < 1 || position > textLength(text)) return {};
    std::size_t from = byteOffset(text, position - 1);
    std::size_t to = byteOffset(text, position);
    return std::string(text.substr(from, to - from));
}

std::string lastCharacter(std::string_view text) {
    return characterAt(text, textLength(text));
}

std::string characterBeforeLast(std::string_view text) {
    // For text of one character, the position is 0, which gives an empty string.
    return characterAt(text, textLength(text) - 1);
}

std::string utf8(char32_t code) {
    std::string out;
    // The encoding takes one to four bytes, depending on the range of the code point.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

namespace {

// A caption as words, each with the run of blanks before it. A lone opening
// bracket holds on to the word after it and a lone closing one to the word
// before it, so that no line ends in "(" nor starts with ")".
struct CaptionWord {
    std::string blanks;
    std::string word;
};

bool onlyOf(const std::string& word, char c) {
    return !word.empty() && word.find_first_not_of(c) == std::string::npos;
}

// Each run of blanks is kept with the word after it, and the blanks after the last word come back
// through trailingBlanks.
std::vector<CaptionWord> captionWords(const std::string& caption, std::string& trailingBlanks) {
    std::vector<CaptionWord> words;
    std::string blanks;
    std::size_t i = 0;
    while (i < caption.size()) {
        std::size_t j = i;
        if (caption[i] == ' ') {
            while (j < caption.size() && caption[j] == ' ') ++j;
            blanks = caption.substr(i, j - i);
        } else {
            while (j < caption.size() && caption[j] != ' ') ++j;
            std::string word = caption.substr(i, j - i);
            // Example: "a ( b ) c" gives the words "a", "( b )" and "c", so the brackets never
            // stand alone at a break.
            if (!words.empty() && (onlyOf(words.back().word, '(') || onlyOf(word, ')'))) {
                words.back().word += blanks + word;
            } else {
                words.push_back({blanks, word});
            }
            blanks.clear();
        }
        i = j;
    }
    trailingBlanks = blanks;
    return words;
}

}  // namespace

std::vector<std::string> wrapCaption(const std::string& caption, double width,
                                     const std::function<double(const std::string&)>& measure) {
    std::vector<std::string> lines;
    std::string line;
    bool lineHasWord = false;
    std::string trailingBlanks;
    for (const CaptionWord& next : captionWords(caption, trailingBlanks)) {
        const std::string& word = next.word;
        // Blanks before the first word of the caption stay; at a break they go.
        std::string candidate =
            lineHasWord ? line + next.blanks + word : (lines.empty() ? next.blanks + word : word);
        // A break comes only once the line already holds a word, so the first word always starts a
        // line, even when it is too wide. The blanks before the word are dropped at the break.
        if (lineHasWord && measure(candidate) > width) {
            lines.push_back(line);
            candidate = word;
        }
        // A word wider than the box is broken inside itself.
        while (textLength(candidate) > 1 && measure(candidate) > width) {
            // fit starts at 1 and grows while the longer prefix still fits. Every pass therefore
            // cuts at least one character and the loop ends. What remains becomes the start of the
            // line.
            int fit = 1;
            while (fit + 1 < textLength(candidate) &&
                   measure(candidate.substr(0, byteOffset(candidate, fit + 1))) <= width) {
                ++fit;
            }
            std::size_t cut = byteOffset(candidate, fit);
            lines.push_back(candidate.substr(0, cut));
            candidate = candidate.substr(cut);
        }
        line = candidate;
        lineHasWord = true;
    }
    // An empty or all-blank caption still gives one line, made of its blanks. Otherwise the blanks
    // after the last word are dropped.
    if (lineHasWord || lines.empty()) lines.push_back(lineHasWord ? line : trailingBlanks);
    return lines;
}

}  // namespace ui
