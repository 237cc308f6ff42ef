/* Documentation texts of the HTTP client, server, session information and captured data. */
