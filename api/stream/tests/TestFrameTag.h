#pragma once
// A frame tag for the tests of the tag base: the owner's answers are fields
// the test sets, each request is counted, and a request can be told to fail.
#include <stdexcept>
#include <string>

#include "api/stream/FrameTag.h"

namespace TestTags {

class TestFrameTag : public API::FrameTag {
public:
    TestFrameTag(API::AbstractObject& parent, API::FrameTagType type) : API::FrameTag(parent, "TestFrameTag", type) {}
    ~TestFrameTag() override = default;

    bool Initialize() override { return API::FrameTag::Initialize(); }
    bool Finalize() override { return API::FrameTag::Finalize(); }

    frame_position_type PositionGet() override {
        ++positionReads;
        return position;
    }
    void PositionSet(frame_position_type value) override { position = value; }
    packet::TagFormat GetFormat() override {
        ++formatReads;
        if (failFormat) throw std::runtime_error("format unavailable");
        return format;
    }
    packet::TagMetrics GetMetrics() override {
        ++metricsReads;
        if (failMetrics) throw std::runtime_error("metrics unavailable");
        return metrics;
    }

    // What the owner answers.
    frame_position_type position = 0;
    packet::TagFormat format;
    packet::TagMetrics metrics;
    bool failFormat = false;
    bool failMetrics = false;

    int positionReads = 0;
    int formatReads = 0;
    int metricsReads = 0;
};

}  // namespace TestTags
