#!/bin/sh
# Makes the test certificates in this directory. Run from anywhere; the
# outputs are committed so tests never need openssl at run time.
#   root.pem/.key          test root CA (trusted by the test main)
#   ok.pem/.key            leaf for DNS:localhost and IP:127.0.0.1
#   wrong_host.pem/.key    leaf for DNS:wrong-host.example only
#   expired.pem/.key       leaf for localhost/127.0.0.1, validity in the past
#   self_signed.pem/.key   self-signed leaf for localhost/127.0.0.1
set -eu
cd "$(dirname "$0")"
DAYS=36500
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days "$DAYS" \
  -subj "/CN=Vexo Test Root" -keyout root.key -out root.pem \
  -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign"

leaf() {  # name san
  openssl req -newkey rsa:2048 -nodes -sha256 -subj "/CN=$1" \
    -keyout "$1.key" -out "$tmp/$1.csr"
  printf 'basicConstraints=CA:FALSE\nsubjectAltName=%s\n' "$2" >"$tmp/$1.ext"
}

leaf ok "DNS:localhost,IP:127.0.0.1"
openssl x509 -req -in "$tmp/ok.csr" -CA root.pem -CAkey root.key \
  -CAcreateserial -CAserial "$tmp/root.srl" -days "$DAYS" -sha256 \
  -extfile "$tmp/ok.ext" -out ok.pem

leaf wrong_host "DNS:wrong-host.example"
openssl x509 -req -in "$tmp/wrong_host.csr" -CA root.pem -CAkey root.key \
  -CAcreateserial -CAserial "$tmp/root.srl" -days "$DAYS" -sha256 \
  -extfile "$tmp/wrong_host.ext" -out wrong_host.pem

# `openssl x509` cannot backdate; `openssl ca` takes explicit dates.
leaf expired "DNS:localhost,IP:127.0.0.1"
mkdir "$tmp/ca"
: >"$tmp/ca/index.txt"
echo 01 >"$tmp/ca/serial"
cat >"$tmp/ca.cnf" <<CNF
[ca]
default_ca = test_ca
[test_ca]
dir = $tmp/ca
database = \$dir/index.txt
serial = \$dir/serial
new_certs_dir = \$dir
default_md = sha256
policy = any
unique_subject = no
[any]
commonName = supplied
CNF
openssl ca -batch -config "$tmp/ca.cnf" -cert root.pem -keyfile root.key \
  -startdate 20000101000000Z -enddate 20010101000000Z \
  -extfile "$tmp/expired.ext" -in "$tmp/expired.csr" -out "$tmp/expired.pem" \
  -notext
cp "$tmp/expired.pem" expired.pem

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days "$DAYS" \
  -subj "/CN=localhost" -keyout self_signed.key -out self_signed.pem \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1"
