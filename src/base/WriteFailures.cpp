/*
 * Keeps each pair of kind and error once, and raises the event whether or not the pair is new.
 */
#include "base/WriteFailures.h"

#include <algorithm>

namespace vellora {

bool WriteFailures::Report(std::string_view kind, std::error_code error, Holds holds) {
    // The flag is set before the event, so listeners already see it as true.
    if (holds == Holds::Progress && !std::exchange(isProgressUnsaved, true)) {
        ProgressUnsaved.Raise();
    }
    std::pair<std::string, std::error_code> failure(kind, error);
    if (std::ranges::find(reported, failure) != reported.end()) {
        return false;
    }
    reported.push_back(std::move(failure));
    return true;
}

} // namespace vellora
