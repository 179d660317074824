#!/bin/sh
# make_data's arguments: --help, -h and no argument print the usage, an
# argument beginning with "-" is never taken for a folder, and nothing is
# written in any of these cases.
#   make_data_arguments.sh <make_data>
set -u
tool=$1
folder=$(mktemp -d /tmp/dezuzi_make_data_XXXXXX) || exit 1
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
check() {  # <expected status> <stream that shows the usage> <arguments...>
    want=$1
    stream=$2
    shift 2
    "$tool" "$@" >out.txt 2>err.txt
    status=$?
    [ "$status" -eq "$want" ] || { echo "make_data $*: status $status, not $want"; exit 1; }
    grep -q "^usage: make_data <folder>" "$stream" || { echo "make_data $*: no usage on $stream"; exit 1; }
    rm -f out.txt err.txt
    [ -z "$(ls -A)" ] || { echo "make_data $*: wrote $(ls -A)"; exit 1; }
}
check 0 out.txt --help
check 0 out.txt -h
check 2 err.txt
check 2 err.txt -x
check 2 err.txt --folder
check 2 err.txt a b
echo "make_data_arguments: all cases as expected"
