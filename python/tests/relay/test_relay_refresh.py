"""Results below Roamlets in the root's batched refresh: one batched request
per relay and result class, after the traffic servers'."""


def test_one_batch_per_relay(lw, lwtest, root, relay, relay_emulator):
    other = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    roamlets = lw.RoamletList()
    for owner, name in ((relay, "em-phone-1"), (other, "em-phone-1"), (relay, "em-phone-2")):
        roamlets.append(owner.DeviceGet(name))
    results = lwtest.HeartbeatResultsMake(roamlets)
    try:
        relay_emulator.advance(ns=0)
        relay_emulator.advance(seconds=3)
        relay_emulator.journal(clear=True)
        root.ResultsRefresh(results)
        batches = relay_emulator.journal("MobileDevice.GetHeartbeatCount/Batch")
        assert len(batches) == 2
        assert sorted(len(list(b.args[0])) for b in batches) == [1, 2]
        assert relay_emulator.journal("MobileDevice.GetHeartbeatCount") == []
        # The clock stands still: each result took what its Roamlet reads now.
        assert list(lwtest.HeartbeatResultValues(results)) == [r.HeartbeatCountGet() for r in roamlets]
        relay_emulator.journal(clear=True)
        relay.ResultsRefreshAll()
        [mine] = relay_emulator.journal("MobileDevice.GetHeartbeatCount/Batch")
        assert len(list(mine.args[0])) == 2
    finally:
        lwtest.HeartbeatResultsClear()
