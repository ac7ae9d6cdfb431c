/*
 * Cuts the input at separator characters from left to right and returns views, not copies, so the
 * text behind |input| must outlive the pieces.
 */
#include "base/strings/string_split.h"

namespace base {

std::vector<std::string_view> SplitStringPiece(std::string_view input,
                                               std::string_view separators,
                                               WhitespaceHandling whitespace,
                                               SplitResult result_type) {
  constexpr std::string_view kWhitespace = " \t\r\n";
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = input.find_first_of(separators, start);
    std::string_view piece =
        input.substr(start, end == std::string_view::npos ? end : end - start);
    if (whitespace == TRIM_WHITESPACE) {
      const size_t first = piece.find_first_not_of(kWhitespace);
      piece = first == std::string_view::npos
                  ? std::string_view()
                  : piece.substr(
                        first, piece.find_last_not_of(kWhitespace) - first + 1);
    }
    // Tested after trimming, so a piece of whitespace only counts as empty too.
    if (result_type == SPLIT_WANT_ALL || !piece.empty())
      pieces.push_back(piece);
    if (end == std::string_view::npos)
      break;
    // After a final separator this equals input.size(), which substr() still accepts, so "." gives
    // a second, empty piece before the loop ends.
    start = end + 1;
  }
  return pieces;
}

}  // namespace base
