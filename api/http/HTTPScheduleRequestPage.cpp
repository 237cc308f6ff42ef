/*
 * Builds a client's page-request schedule: the constructor sends the create command on the client
 * and hands the resulting identifier to ScheduleHelper, while Initialize and Finalize pass
 * straight to Schedule's.
 */
#include "api/http/HTTPScheduleRequestPage.h"

#include "api/detail/CreatedId.h"
#include "api/http/HTTPClient.h"
#include "communication/HTTPTypes.h"

namespace API {

HTTPScheduleRequestPage::HTTPScheduleRequestPage(HTTPClient& client)
    : ScheduleHelper(client, Detail::CreateOn<Quandrel::Communication::HTTP::Client::CreatePageRequestSchedule>(client),
                     "HTTPRequestPage") {}

HTTPScheduleRequestPage::~HTTPScheduleRequestPage() = default;

bool HTTPScheduleRequestPage::Initialize() { return Schedule::Initialize(); }

bool HTTPScheduleRequestPage::Finalize() { return Schedule::Finalize(); }

}  // namespace API
