#!/usr/bin/env python3
"""Writes scripts/first-draw-order.ld, beside itself: the linker script that gathers every function the word processor
runs from its start to the first drawing of an opened script into one stretch of its code, so that those pages are all a
start reads into memory. Run it after changes that alter what the start runs, on a Release build tree with the
benchmarks (the first-draw plugin), under valgrind:

    scripts/write-first-draw-order.py build/bench build/bench/bench/synth600.obx

The program is profiled as linked without the list, as valgrind names no function of the gathered stretch, and linked
again with the new one. Functions no longer found only stay where they were; the link never fails on the list."""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, 'scripts', 'first-draw-order.ld')
NAME = re.compile(r'^[A-Za-z_][A-Za-z0-9_.$]*$')
THUNK = re.compile(r'^_ZT[hv](?:n?\d+_)+(.*)$')
# The complete-object constructor and destructor are aliases of the base-object ones, whose sections hold them.
ALIASES = (('C1E', 'C2E'), ('C1I', 'C2I'), ('D1E', 'D2E'), ('D1I', 'D2I'))


def run_to_first_draw(build, script, profile):
    with tempfile.TemporaryDirectory() as home:
        run = os.path.join(home, 'run')
        os.mkdir(run, 0o700)
        environment = dict(os.environ, QT_QPA_PLATFORM='offscreen', HOME=home, XDG_RUNTIME_DIR=run,
                           XDG_CONFIG_HOME=os.path.join(home, 'config'), XDG_DATA_HOME=os.path.join(home, 'data'),
                           QT_PLUGIN_PATH=os.path.join(build, 'plugins'),
                           QT_QPA_GENERIC_PLUGINS='ombrelfirstdraw:' + os.path.basename(script))
        subprocess.run(['valgrind', '--tool=callgrind', '--demangle=no', '--callgrind-out-file=' + profile,
                        os.path.join(build, 'bin', 'ombrel'), script], env=environment, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def functions_run(profile):
    """The program's own functions in the profile, by their symbol names."""
    objects, functions, run = {}, {}, set()
    current = ''
    for line in open(profile, errors='replace'):
        match = re.match(r'^(ob|cob|fn|cfn)=\((\d+)\)(?: (.*))?$', line.rstrip('\n'))
        if not match:
            continue
        kind, index, name = match.groups()
        table = objects if kind in ('ob', 'cob') else functions
        if name is not None:
            table[index] = name
        if kind == 'ob':
            current = objects[index]
        elif kind == 'fn' and current.endswith('/bin/ombrel'):
            run.add(re.sub(r"'\d+$", '', functions[index]))
    return run


def section_names(symbols):
    """The functions' own sections: start-up code has its own section already, and a thunk lies in its target's."""
    names = set()
    for symbol in symbols:
        if not NAME.match(symbol) or symbol == 'main' or symbol.startswith('_GLOBAL__sub_I'):
            continue
        names.add(symbol)
        thunk = THUNK.match(symbol)
        if thunk:
            names.add('_Z' + thunk.group(1))
        for alias, own in ALIASES:
            if alias in symbol:
                names.add(symbol.replace(alias, own, 1))
    return sorted(names)


def write_order(names):
    with open(OUTPUT, 'w') as output:
        output.write('/* Written by scripts/write-first-draw-order.py: the functions run from the start to the first\n'
                     '   drawing of an opened script, kept together ahead of the rest of the code. */\n')
        output.write('SECTIONS\n{\n  .text.firstdraw :\n  {\n')
        output.writelines('    *(.text.%s)\n' % name for name in names)
        output.write('  }\n}\nINSERT BEFORE .text;\n')


def link(build):
    subprocess.run(['cmake', '--build', build, '--target', 'ombrel', 'ombrelfirstdraw'], check=True)


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: write-first-draw-order.py RELEASE_BUILD_DIR SCRIPT_FILE')
    build, script = (os.path.abspath(argument) for argument in sys.argv[1:])
    write_order([])
    link(build)
    with tempfile.TemporaryDirectory() as scratch:
        profile = os.path.join(scratch, 'callgrind.out')
        run_to_first_draw(build, script, profile)
        names = section_names(functions_run(profile))
    write_order(names)
    link(build)
    print('%d functions written to %s' % (len(names), OUTPUT))


if __name__ == '__main__':
    main()
