#pragma once

class Session;

namespace dispatch {

/// The key of `installation.ini` that holds the password of the company information. A password written
/// there in the clear is replaced by its hash when it is first asked for.
constexpr const char* company_password_key = "company/password";

/// Asks for the password of the company information. While none is set, no answer is right.
bool company_password_is_given(Session& session);

/// Whether a second company is tagged and connected; says so when it is not.
bool a_company_is_tagged(Session& session);

} // namespace dispatch
