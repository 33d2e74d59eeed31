/*
 * Gives a time that starts at a chosen second and moves on with an elapsed-time function plus a
 * manual advance, and converts such times to and from ISO text. Both conversions go through a
 * count of days from 1970-01-01: parsing checks the fields, builds local seconds and subtracts the
 * offset, and formatting adds the offset back before splitting the date.
 */
#include "engine/services/settable_clock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rd {

// The baseline is read through the member, as the argument has been moved from by then; elapsed_
// must therefore be declared before elapsedAtStart_.
SettableClock::SettableClock(int64_t startUtcSeconds, int utcOffsetSeconds, Elapsed elapsed)
    : start_(startUtcSeconds), offset_(utcOffsetSeconds), elapsed_(std::move(elapsed)),
      elapsedAtStart_(elapsed_ ? elapsed_() : 0) {}

int64_t SettableClock::UtcSeconds() const {
  double run = (elapsed_ ? elapsed_() : 0) - elapsedAtStart_ + advanced_;
  // Floor rather than truncation, so that a run of -0.5 seconds counts as -1 and not 0.
  return start_ + static_cast<int64_t>(std::floor(run));
}

// H. Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306, doe 135080, and the final
  // sum is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

namespace {

// The date of a day counted from 1970-01-01 (the inverse of DaysFromCivil).
void CivilFromDays(int64_t z, int64_t* y, int* m, int* d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last day of an era, 146096, gives 145999 /
  // 365 = 399, where a plain division would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = yoe + era * 400 + (*m <= 2);
}

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The month must already be 1 to 12, as it indexes the table; ParseIsoTime tests it earlier in
  // the same condition.
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// Reads exactly `digits` decimal digits at `at` and moves past them.
bool ReadDigits(std::string_view text, size_t& at, size_t digits, int* out) {
  if (at + digits > text.size()) return false;
  // Checked by hand because from_chars would take a minus sign and stop quietly at a stray
  // character.
  for (size_t i = at; i < at + digits; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + at, text.data() + at + digits, *out);
  at += digits;
  return true;
}

bool ReadChar(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

std::optional<ClockStart> ParseIsoTime(std::string_view text) {
  size_t at = 0;
  int year, month, day, hour, minute, second = 0;
  if (!ReadDigits(text, at, 4, &year) || !ReadChar(text, at, '-') || !ReadDigits(text, at, 2, &month) ||
      !ReadChar(text, at, '-') || !ReadDigits(text, at, 2, &day) || !ReadChar(text, at, 'T') ||
      !ReadDigits(text, at, 2, &hour) || !ReadChar(text, at, ':') || !ReadDigits(text, at, 2, &minute))
    return std::nullopt;
  // Seconds may be left out, but a colon here must be followed by two digits.
  if (ReadChar(text, at, ':') && !ReadDigits(text, at, 2, &second)) return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  int offset = 0;
  if (!ReadChar(text, at, 'Z')) {
    if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
    int sign = text[at++] == '-' ? -1 : 1;
    int offsetHours, offsetMinutes;
    if (!ReadDigits(text, at, 2, &offsetHours) || !ReadChar(text, at, ':') || !ReadDigits(text, at, 2, &offsetMinutes))
      return std::nullopt;
    // Offsets reach 14 hours either way: 14:00 passes, 14:01 does not.
    if (offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > 14 * 60) return std::nullopt;
    offset = sign * (offsetHours * 3600 + offsetMinutes * 60);
  }
  if (at != text.size()) return std::nullopt;
  int64_t local = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
  // 1970-01-01T02:00+02:00 has local 7200 and offset 7200, so UTC 0.
  return ClockStart{local - offset, offset};
}

std::string FormatIsoTime(int64_t utcSeconds, int utcOffsetSeconds) {
  int64_t local = utcSeconds + utcOffsetSeconds;
  // Rounds down before 1970 too: local -1 gives day -1 and second 86399, which is 23:59:59 on
  // 1969-12-31.
  int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
  int64_t inDay = local - days * 86400;
  int64_t year;
  int month, day;
  CivilFromDays(days, &year, &month, &day);
  char text[48];
  int written = std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d", static_cast<long long>(year),
                              month, day, static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60),
                              static_cast<int>(inDay % 60));
  std::string out(text, static_cast<size_t>(written));
  if (utcOffsetSeconds == 0) return out + "Z";
  // The sign is printed separately, so the parts are taken from the absolute value: -5400 becomes
  // -01:30.
  int offset = std::abs(utcOffsetSeconds);
  std::snprintf(text, sizeof text, "%c%02d:%02d", utcOffsetSeconds < 0 ? '-' : '+', offset / 3600, offset / 60 % 60);
  return out + text;
}

}  // namespace rd
