#!/usr/bin/env bash
# Shows one guest check's output and passes on its exit status.
#   show-result.sh RESULTS NAME
results=$1
name=$2
if [ ! -f "$results/$name.status" ]; then
  echo "the guest check $name did not run (see the test guest.boot)"
  exit 1
fi
cat "$results/$name.log"
exit "$(cat "$results/$name.status")"
