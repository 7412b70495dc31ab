#pragma once

namespace vellora::Hosted {

/// What a request must carry.
enum class Access { Open, Ticket, EntityToken };

/// Each request record has one of these as its `Kind`, and names the record of its `Result`.
struct Operation {
    const char* Name;
    Access Needs;
};

} // namespace vellora::Hosted
