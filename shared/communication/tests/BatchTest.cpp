// The batched form of a read command: its wire name and its argument lists.
#include <gtest/gtest.h>

#include "Nodes.h"
#include "communication/Batch.h"
#include "communication/ServerTypes.h"
#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace BatchTest {
struct Read : OnObject<std::string, long long, long long> {};
namespace Latency {
namespace Basic {
struct GetCounters : OnObject<std::vector<long long>> {};
}  // namespace Basic
}  // namespace Latency
}  // namespace BatchTest
}  // namespace Communication
}  // namespace Quandrel

namespace {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RemoteId;
using Quandrel::RPC::WireName;
using Read = C::BatchTest::Read;

TEST(Batch, NamesAreTheCommandsWithBatchAppended) {
    EXPECT_EQ(WireName<C::Bound<Read>>::get(), "BatchTest.Read");
    EXPECT_EQ(WireName<C::Bound<C::Bound<Read>>>::get(), "BatchTest.Read");
    EXPECT_EQ(WireName<C::Batch<C::Bound<Read>>>::get(), "BatchTest.Read/Batch");
    EXPECT_EQ(WireName<C::Batch<C::Bound<C::Bound<Read>>>>::get(), "BatchTest.Read/Batch");
    EXPECT_EQ(WireName<C::Batch<C::Bound<C::Server::GetCurrentTimestamp>>>::get(),
              "Server.GetCurrentTimestamp/Batch");
    static_assert(std::is_same<C::Bound<C::Bound<Read>>::argument_type, Read::argument_type>::value, "");
    static_assert(std::is_same<C::Batch<C::Bound<Read>>::result_type, std::vector<std::string>>::value, "");
}

TEST(Batch, CommandsOfNestedAreasKeepTheirWholePath) {
    using Nested = C::BatchTest::Latency::Basic::GetCounters;
    EXPECT_EQ(WireName<C::Bound<Nested>>::get(), "BatchTest.Latency.Basic.GetCounters");
    EXPECT_EQ(WireName<C::Batch<C::Bound<Nested>>>::get(), "BatchTest.Latency.Basic.GetCounters/Batch");
    static_assert(std::is_same<C::Batch<C::Bound<Nested>>::argument_type, std::tuple<std::vector<RemoteId>>>::value,
                  "one list of identifiers");
    static_assert(
        std::is_same<C::Batch<C::Bound<Nested>>::result_type, std::vector<std::vector<long long>>>::value, "");
}

TEST(Batch, ArgumentsTravelAsOneListPerArgument) {
    C::Batch<C::Bound<Read>> batch;
    EXPECT_TRUE(batch.empty());
    EXPECT_EQ(nodes::Show(Quandrel::RPC::Pack(batch.arguments())), "LIST[INT32[],INT64[],INT64[]]");  // an empty id list is INT32[]
    batch.append(RemoteId(7), 1LL, 2LL);
    batch.append(RemoteId(9), 3LL, 4LL);
    batch.append(RemoteId(7), 5LL, 6LL);
    EXPECT_EQ(batch.size(), 3u);
    EXPECT_EQ(nodes::Show(Quandrel::RPC::Pack(batch.arguments())),
              "LIST[INT64[7,9,7],INT64[1,3,5],INT64[2,4,6]]");
}

}  // namespace
