# A UNIX socket named FILES.BBS: opening it fails with a code that has no message of its own.
mkdir -p SOCKET
perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => "SOCKET/FILES.BBS", Listen => 1) or die "$!"'
