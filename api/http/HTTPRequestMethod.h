#pragma once
// The method of an HTTP client's request. It travels to the server as its
// text, the method's name in capitals.
//
// Stateless converters; any thread.
#include <iosfwd>
#include <string>

namespace API {

enum class HTTPRequestMethod { Undefined = 0, Options = 1, Get = 2, Head = 3, Post = 4, Put = 5, Delete = 6, Trace = 7 };

// "UNDEFINED", "OPTIONS", "GET", "HEAD", "POST", "PUT", "DELETE", "TRACE";
// any other value raises InvalidEnumException<HTTPRequestMethod>.
std::string ConvertHTTPRequestMethodToString(HTTPRequestMethod method);

// One of those texts in any mixture of cases, nothing more or less; anything
// else raises PrivateExceptions::ParseEnumException carrying the text as
// given.
HTTPRequestMethod ParseHTTPRequestMethodFromString(const std::string& text);

// Writes the text; an invalid value raises as the converter does.
std::ostream& operator<<(std::ostream& os, HTTPRequestMethod method);

}  // namespace API
