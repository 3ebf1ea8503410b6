# A UNIX socket named FILES.BBS: opening it fails with a code that has no message of its own.
mkdir -p SOCKET
perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => "SOCKET/FILES.BBS", Listen => 1) or die "$!"'
# The listed file dated before the run's start (SOURCE_DATE_EPOCH from env), so the JSON stays the same.
touch -d @$((SOURCE_DATE_EPOCH - 1)) GOOD/*
