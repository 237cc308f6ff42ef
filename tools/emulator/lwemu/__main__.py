"""Command line: `python3 -m lwemu [options]`.

Prints one JSON line {"port": N, "control": M, "pid": P} on standard output
once both listeners (127.0.0.1 only) are up, then serves until the control
connection closes, the parent process goes, the time limit passes, or a
"shutdown" arrives on the control channel.
"""

import argparse
import sys

from .server import serve


def positive(text):
    value = float(text)
    if value <= 0:
        raise argparse.ArgumentTypeError('must be positive')
    return value


def main(argv=None):
    parser = argparse.ArgumentParser(prog='lwemu', description='Emulated traffic server (loopback only).')
    parser.add_argument('--port', type=int, default=0,
                        help='traffic port on 127.0.0.1 (default: ephemeral)')
    parser.add_argument('--control-port', type=int, default=0,
                        help='control port on 127.0.0.1 (default: ephemeral)')
    parser.add_argument('--time-limit', type=positive, default=600.0,
                        help='hard limit of the process life in seconds (default: 600)')
    parser.add_argument('--keep-after-control', action='store_true',
                        help='keep serving after the last control connection closed')
    parser.add_argument('--parent-pid', type=int, default=None,
                        help='exit when this process is gone (the real parent is always watched)')
    parser.add_argument('--ids', choices=('int', 'string'), default='int',
                        help='form of the remote identifiers handed out (default: int)')
    parser.add_argument('--profile', choices=('traffic', 'relay'), default='traffic',
                        help='serve a traffic server (default) or a relay server with mobile devices')
    parser.add_argument('--verbose', action='store_true', help='log lifecycle events on stderr')
    args = parser.parse_args(argv)
    try:
        reason = serve(port=args.port, control_port=args.control_port,
                       exit_on_control_close=not args.keep_after_control,
                       time_limit=args.time_limit, parent_pid=args.parent_pid,
                       ids=args.ids, verbose=args.verbose, profile=args.profile)
    except KeyboardInterrupt:
        return 130
    if args.verbose:
        sys.stderr.write('lwemu: exit (%s)\n' % reason)
    return 0


if __name__ == '__main__':
    sys.exit(main())
