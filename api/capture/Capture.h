#pragma once
// A frame capture: one of a port's receive objects, which records on the
// server the frames the port receives that match its filter, between Start
// and Stop. The frames are downloaded through the capture's result snapshot.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/analyser/Rx.h"

namespace API {

class CaptureResultSnapshot;

class Capture : public Rx {
public:
    Capture(AbstractObject& parent, const std::string& typeName);
    ~Capture() override;

    // The name of the capture's file on the server; nothing is sent.
    virtual std::string FileNameRemoteGet() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Made on first use and kept; owned by the capture.
    virtual CaptureResultSnapshot* ResultGet() = 0;
};

}  // namespace API
