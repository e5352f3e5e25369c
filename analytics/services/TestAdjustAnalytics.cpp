/*
 * Sends sample attribution events, one per method. Each call builds a fresh event from its token
 * in the settings, fills in the part under test and only then hands it to the SDK; no state passes
 * from one call to the next.
 */
#include "analytics/services/TestAdjustAnalytics.h"

#include "analytics/sdk/AttributionSdk.h"

namespace Korvel::Analytics {

using Sdk::AttributionEvent;
using Sdk::AttributionSdk;

void TestAdjustAnalytics::SendSimpleEvent() {
    AttributionSdk::TrackEvent(AttributionEvent(_settings.simpleEventToken));
}

// Tracks an amount of 0.01 with its currency code and without a transaction id.
void TestAdjustAnalytics::SendRevenueEvent() {
    AttributionEvent event(_settings.revenueEventToken);
    event.SetRevenue(0.01, "USD");
    AttributionSdk::TrackEvent(event);
}

// The id is a constant, so repeated calls send the same one.
void TestAdjustAnalytics::SendRevenueEventWithTransactionId() {
    AttributionEvent event(_settings.revenueWithTransactionIdEventToken);
    event.SetRevenue(0.01, "EUR");
    event.transactionId = "transactionIdValue";
    AttributionSdk::TrackEvent(event);
}

void TestAdjustAnalytics::SendCustomEventWithParameters() {
    AttributionEvent event(_settings.callbackParametersEventToken);
    event.AddCallbackParameter("key", "value");
    event.AddCallbackParameter("foo", "bar");
    AttributionSdk::TrackEvent(event);
}

// Uses the same pairs as the callback-parameter event, so the two differ only in token and
// parameter kind.
void TestAdjustAnalytics::SendEventWithPartnerParameters() {
    AttributionEvent event(_settings.partnerParametersEventToken);
    event.AddPartnerParameter("key", "value");
    event.AddPartnerParameter("foo", "bar");
    AttributionSdk::TrackEvent(event);
}

// Sets the identifier on the event itself and adds no parameters.
void TestAdjustAnalytics::SendEventWithCallbackIdentifier() {
    AttributionEvent event(_settings.callbackIdentifierEventToken);
    event.callbackId = "Your-Custom-Id";
    AttributionSdk::TrackEvent(event);
}

}  // namespace Korvel::Analytics
