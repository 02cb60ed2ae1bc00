BEGIN ZUMAR.PKG_ZUMAR.SET_EMPRESA(:empresa); END;
/
BEGIN ZUMAR.SET_NLS_PARAMETERS; END;
/
select i.*,
       substr(i.descricao_erro, 1, 250) descricao
  from zumar_fis.inconsistencia_contabilizacao i
order by i.data,
         i.especie
/
select ZUMAR.pkg_erro.mensagem_erro(:1) mensagem from dual
/
BEGIN  ZUMAR_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;
/
BEGIN  ZUMAR_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE ZUMAR_FIS.INCONSISTENCIA_CONTABILIZACAO;END;
/
select RAZAO_SOCIAL NOME from ZUMAR_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
/
SELECT LOGOTIPO FROM ZUMAR_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = ZUMAR.PKG_ZUMAR.GET_EMPRESA
/
select user
 from dual
/
select uid
 from dual
/
SELECT MOEDA_NACIONAL
 FROM ZUMAR.CONFIG_ZUMAR
/
select ZUMAR.PKG_ZUMAR.Get_Empresa EMPRESA from dual
/
SELECT SYSDATE
 FROM DUAL
/
 select ativa
   from zumar_ven.entidade
  where id_entidade = :id_entidade
/
select zumar_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,
:codigo_fornecedor,
:numero_titulo,
:usuario_liberado,
:data_vencimento )liberacao
from zumar.dual
/
SELECT NOME FROM ZUMAR_FIN.BANCO WHERE CODIGO_BANCO = :1
AND (NOME IS NOT NULL)
/
SELECT ZUMAR_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL
/
DELETE ZUMAR.CLAUSULA_IN WHERE CHAVE = :Chave
/
INSERT INTO ZUMAR.CLAUSULA_IN ( CHAVE ,
NUMERO )
VALUES ( :CHAVE , :DADOS )
/
INSERT INTO ZUMAR.CLAUSULA_IN ( CHAVE ,
DATA )
VALUES ( :CHAVE , :DADOS )
/
INSERT INTO ZUMAR.CLAUSULA_IN ( CHAVE ,
CARACTER )
VALUES ( :CHAVE , :DADOS )
/
select * from zumar.zumar_session where name like '*BDE*%' order by n_value
/
delete zumar.zumar_session where name like '*BDE*%'
/
select  rpad(' ',2) conector,
        rpad(' ',30) campo,
        rpad(' ',15) operador,
        rpad(' ',40) valor1,
        rpad(' ',40) valor2
  from dual
where 1 = 0
/
SELECT NVL(zumar.pkg_zumar.get_NO_INSERT,0) NO_INSERT, NVL(zumar.pkg_zumar.get_NO_UPDATE,0) NO_UPDATE, NVL(zumar.pkg_zumar.get_NO_DELETE,0) NO_DELETE from DUAL
/
SELECT * FROM (
SELECT CODIGO_BANCO, NOME FROM ZUMAR_FIN.BANCO
) X
/* Clausula ORDER BY */
ORDER BY "NOME" DESC
/
SELECT * FROM ( 
SELECT CODIGO_BANCO, NOME FROM ZUMAR_FIN.BANCO
 )
 WHERE CODIGO_BANCO = :pChaveUnica
/
UPDATE DUAL SET DUMMY = DUMMY
/
SELECT * FROM (
SELECT CODIGO_BANCO "Código", NOME "Nome" FROM ZUMAR_FIN.BANCO
)
/* Clausula WHERE */
WHERE Upper("Nome") LIKE :WordSearch
/* Clausula ORDER BY */
ORDER BY "Nome"
/
SELECT T.*  FROM (
SELECT CODIGO_BANCO, NOME FROM ZUMAR_FIN.BANCO
) T
/* Clausula WHERE */
/* Clausula ORDER BY */
/
SELECT * FROM ( 
SELECT CODIGO_BANCO, NOME FROM ZUMAR_FIN.BANCO
) X
 where  NOME LIKE 'B%' AND CODIGO_BANCO BETWEEN 1 AND 500
/* Clausula ORDER BY */
 order by NOME
/
SELECT DECODE(P.MASCARA_CONTRATO_CAMBIO,null,'',P.MASCARA_CONTRATO_CAMBIO || ';0') MASCARA_CONTRATO_CAMBIO FROM ZUMAR_VEN.PARAMETRO_EXPORTACAO P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
/
SELECT /*PRG# 7489*/ B.CODIGO_BANCO "Código", B.NOME "Nome" FROM ZUMAR_FIN.BANCO B
/
SELECT /*PRG# 7489*/ I.CODIGO_INDICE "Código", I.DESCRICAO "Descrição" FROM ZUMAR_FIN.INDICE I
/
  SELECT descricao "Descrição"
, codigo_historico_bancario "Código"
     FROM zumar_fin.historico_bancario
/
select descricao, cifra, zumar_fin.valor_indice(codigo_indice, SYSDATE) valor  from zumar_fin.indice where codigo_indice = :codigo_indice 
/
SELECT /*PRG# 7489*/ O.Descricao "Descrição"
, O.Codigo_Objeto_Custo "Código"
   FROM ZUMAR_GER.Objeto_Custo O WHERE O.Ativo = 1  
/
UPDATE ZUMAR_FIN.TITULO_PAGAR SET ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL
/
UPDATE ZUMAR_FIN.TITULO_PAGAR SET ID_CONTRATO_CAMBIO = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL
/
SELECT 1 FROM ZUMAR_FIN.ESPECIE_TITULO_USUARIO E WHERE E.USUARIO = :USUARIO AND E.ID_ESPECIE_TITULO = :ESPECIE
/
select /*PRG #4043*/ * from(
select codigo_empresa,
       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social
from zumar_fis.empresa
where ZUMAR.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1
union all
select 0, '<Todas>' from dual 
)order by razao_social 
/
SELECT /*PRG #4043*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, F.RAZAO_SOCIAL
  FROM ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_MAT.FORNECEDOR F, ZUMAR_FIS.EMPRESA LOCAL
 WHERE F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR
   AND LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
AND T.CODIGO_EMPRESA            IN (SELECT EP.CODIGO_EMPRESA FROM ZUMAR.EMPRESAS_PERMITIDAS EP)
AND LOCAL.CODIGO_EMPRESA            IN (SELECT EP.CODIGO_EMPRESA FROM ZUMAR.EMPRESAS_PERMITIDAS EP)
/*CRITERIO-01(I)*/
AND T.NUMERO_TITULO LIKE :NUMERO_TITULO
/*CRITERIO-01(F)*/
/
SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM ZUMAR_FIN.PARAMETROS
WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
/
SELECT visualizar_titulo_pagar FROM zumar_rh.funcionario WHERE username = trim(user)
/
 SELECT C.VALOR_N
  FROM ZUMAR_FIS.PARAMETRO_CONTABIL C
  WHERE C.NOME = 'p$dias_emissao_titulo_avulso'
/
SELECT /*PRG #4043*/ ZUMAR_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL 
/
SELECT /*PRG #4043*/ descricao FROM ZUMAR_FIN.ESPECIE_TITULO where codigo_especie = :especie
/
SELECT /*PRG #4043*/ E.codigo_indice, I.descricao, I.mascara FROM ZUMAR_FIS.EMPRESA E, ZUMAR_FIN.INDICE I 
 WHERE E.codigo_empresa = :codigo_empresa 
   AND I.codigo_indice = E.codigo_indice 
/
SELECT /*PRG #4043*/ SUBSTR(ZUMAR_FIN.DESCRICAO_TITULO(:SEQUENCIAL_TITULO_PAGAR),0,40) favorecido FROM DUAL 
/
SELECT /*PRG #4043*/ M.id_pessoa_contratante
  FROM ZUMAR_ACAD.MATRICULA M, ZUMAR_ACAD.SERIE S, ZUMAR_ACAD.CURSO C
 WHERE S.ID_SERIE = M.ID_SERIE
   AND C.ID_CURSO = S.ID_CURSO
   AND C.Codigo_Empresa = :codigo_empresa
   AND M.id_matricula = :id_matricula
/
select /*PRG #4043*/ situacao, id_entidade from zumar_mat.fornecedor where codigo_fornecedor = :codigo_fornecedor  
/
SELECT /*PRG #4043*/ e.codigo_empresa
  FROM zumar.empresas_permitidas e
 WHERE e.codigo_empresa = :codigo_empresa
/
SELECT 1 FROM ZUMAR_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.ID_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO
AND EU.USUARIO = :USUARIO
/
Select /*PRG #4043*/ count(decode(tipo,'A',1)) aprovado,
count(decode(tipo,'V',1)) vistado,
count(decode(tipo,'R',1)) reprovado
from zumar_fin.titulo_pagar_aprovacao
where sequencial_titulo_pagar = :sequencial
/
SELECT T.SEQUENCIAL_TITULO_PAGAR FROM ZUMAR_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR IN (select numero from zumar.clausula_in where chave=0)
/
BEGIN 
  ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); 
  COMMIT; 
END; 
/
SELECT /*PRG #4044*/ SUM(VALOR) TOTAL FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR 
 WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo 
/
select /*PRG#6123*/ codigo_empresa "Código"
, razao_social "Razão Social"
 from zumar_fis.empresa where codigo_empresa in (select * from zumar.empresas_permitidas)
/
select TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') data_vendimento 
  from dual
/
select zumar_fin.sq_titulo_pagar.nextval sequencial from dual
/
SELECT /*PRG #4044*/ pedido_cheque FROM ZUMAR_FIN.TITULO_PAGAR 
 WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo 
/
select /*PRG #4044*/ dias_vencimento_futuro_pagar, 
       dias_minimo_vencimento, 
       (trunc(:data_vencimento) - trunc(:data_emissao)) dias 
 from zumar_fin.parametros 
 where codigo_empresa = :empresa 
/
select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento from zumar_fin.custo_titulo_pagar c, zumar_fin.parametros_empenho e, zumar_fin.parametros p, zumar_fin.titulo_pagar t 
 where t.sequencial_titulo_pagar = :sequencial 
   and t.sequencial_titulo_pagar = c.sequencial_titulo_pagar 
   and p.codigo_empresa = t.codigo_empresa 
   and p.id_parametro = e.id_parametro 
   and c.codigo_empenho = e.codigo_empenho 
/
SELECT /*PRG #4044*/ t.*
  FROM zumar_fin.item_conversao_pagar t
 WHERE t.sequencial_titulo_destino = :sequencial_titulo_pagar
/
SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM ZUMAR_RH.FUNCIONARIO
WHERE USERNAME = USER
/
SELECT /*PRG #4044*/ numero_recno_dataflex, data_integracao FROM zumar_fin.titulo_pagar 
 Where sequencial_titulo_pagar = :sequencial_titulo_pagar 
/
 Select /*PRG #4044*/ sequencial_titulo_pagar, (trunc(:data_vencimento_original) - trunc(sysdate)) dias, numero_recno_dataflex, data_integracao, situacao_aprovacao 
   From zumar_fin.titulo_pagar 
 Where sequencial_titulo_pagar = :sequencial_titulo_pagar 
/
SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social
  FROM zumar_fin.parametro_local_cobranca p,
       zumar_fis.empresa e
 WHERE p.codigo_empresa_local = e.codigo_empresa
   AND p.codigo_empresa = :codigo_empresa
   AND upper(p.usuario) = upper(USER)
/
select /*PRG #4044*/ codigo_empresa "Código Empresa", razao_social "Razão Social" from zumar_fis.empresa where codigo_empresa in (select * from zumar.empresas_permitidas)
/
SELECT /*PRG #4044*/ E.descricao "Descrição", E.Codigo_especie "Código"
  FROM ZUMAR_FIN.ESPECIE_TITULO E
 WHERE EXISTS (SELECT 1 FROM zumar_fin.especie_titulo_usuario U
                WHERE U.id_especie_titulo = E.sequencial_especie_titulo
                  AND U.usuario = UPPER(TRIM(USER)))
  ORDER BY descricao
/
SELECT /*PRG #4044*/ F.razao_social "Nome", F.codigo_fornecedor "Código", F.cgc "CNPJ", F.nome_fantasia "Nome Fantasia" FROM ZUMAR_MAT.Fornecedor F, zumar_ven.v_entidade e WHERE F.situacao = 'A' and F.id_entidade = e.id_entidade 
/
SELECT /*PRG #4044*/ Nome "Banco", Codigo_Banco "Código"
  FROM ZUMAR_FIN.Banco 
 WHERE nome like :wordsearch 
/
SELECT /*PRG #4044*/ Descricao "Descricao", Codigo_Indice "Código"
  FROM ZUMAR_FIN.Indice
/
select * from zumar.empresas_permitidas where codigo_empresa = :codigo_empresa
/
SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc, 
       ZUMAR_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao, tipo_pessoa, id_entidade 
  FROM zumar_mat.fornecedor 
 WHERE codigo_fornecedor = :codigo_fornecedor and situacao = 'A' 
/
SELECT DECODE(:TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA
  FROM ZUMAR.CONFIG_ZUMAR C
/
SELECT DECODE(:ORIGEM, 'T', :VALOR, ZUMAR_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE)) VALOR_CAMBIO,
       ZUMAR_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE) COTACAO_HOJE
  FROM DUAL
/
select /* PRG #4044 */ ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE) )  valor_atualizado
  from zumar_fin.titulo_pagar t
where t.sequencial_titulo_pagar = :sequencial_titulo_pagar
/
SELECT CIFRA FROM ZUMAR_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA
/
SELECT ZUMAR_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL
/
SELECT /*PRG #4044*/ trunc(sysdate) || ' - ' || TO_CHAR(zumar_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9990D000') Cotacao_Dia From dual
/
SELECT /*PRG #4044*/ moeda_nacional FROM zumar.config_zumar
/
UPDATE ZUMAR_FIN.TITULO_PAGAR
   SET SEQUENCIAL_NOTA_ENTRADA = NULL
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
/
DELETE FROM ZUMAR_MAT.VENCIMENTOS_NOTA
WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
/
 select /*PRG #4044*/ id_contrato                 
 from   zumar_fin.contrato      C,                
        zumar_fin.tipo_contrato T                 
 where  C.id_tipo_contrato  = T.id_tipo_contrato  
 and    T.tipo              IN ('FO','DP','CG')    
 and    C.id_contrato       = :p_id_contrato      
 and    NVL(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor       
/
SELECT SEQUENCIAL_CONVERSAO
FROM ZUMAR_FIN.ITEM_CONVERSAO_PAGAR
WHERE SEQUENCIAL_TITULO_ORIGEM = :SEQUENCIAL_TITULO
OR SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO
/
SELECT /*PRG #4044*/ t.id_tabela_rateio "Código"
, t.descricao "Descrição"
 FROM zumar_ger.tabela_rateio t
/
 begin     
   zumar_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, :p_sequencial_titulo_pagar); 
   commit; 
 end;      
/
SELECT /*PRG #4050*/ PERMITE_EXCLUIR_DISTRIB_FIN FROM ZUMAR_RH.FUNCIONARIO
 WHERE USERNAME = USER
/
INSERT INTO zumar.clausula_in(numero)VALUES(NULL)
/
SELECT /*PRG #4044*/ atualiza_titulo FROM zumar_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :id_ocorrencia
/
SELECT /*PRG #4044*/ MAX(h.data_criacao) ult_data_criacao
  FROM zumar_fin.historico_ocorrencia h, zumar_fin.ocorrencia_pagar o
 WHERE h.id_ocorrencia_pagar = o.id_ocorrencia_pagar
   AND o.atualiza_titulo = 1
   AND h.sequencial_titulo_pagar = :sequencial_titulo_pagar
/
UPDATE ZUMAR_FIN.TITULO_PAGAR_ANEXOS
   SET ARQUIVO = :ARQUIVO
WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS
/
SELECT NOME_ARQUIVO, ARQUIVO FROM ZUMAR_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS
/
SELECT NOME_ARQUIVO, ARQUIVO FROM ZUMAR_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO
/
SELECT NOME_ARQUIVO, ARQUIVO FROM ZUMAR_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO
/
UPDATE /*PRG #6018 */ zumar_mat.fornecedor 
   SET tipo_chave = :tipo_chave, 
       chave_pix  = :chave_pix 
 WHERE codigo_fornecedor = :fornecedor 
/
UPDATE /*PRG #6018 */ zumar_mat.fornecedor 
   SET codigo_banco = :banco, 
       codigo_agencia = :agencia, 
       digito_agencia = :digito_agencia, 
       conta_corrente_fornecedor = :conta, 
       digito_conta_corrente = :digito_conta 
 WHERE codigo_fornecedor = :fornecedor 
/
select e.cgc,
       e.razao_social,
       e.tipo_pessoa
  from zumar_fis.empresa e
 where e.codigo_empresa = :codigo_empresa
/
Select /*PRG #6018 */ Distinct C.DESCRICAO, C.NOME_CAMPO   From zumar_fin.V_Config_Boleto C  Where NVL(C.Id_Tipo_CodBar,0) = :Id_Tipo_CodBar    and C.Tipo                  = :Tipo 
/
Select /*PRG #6018 */ C.* , MAX(C.posicao + C.tamanho - 1) over() posicao_maxima   From zumar_fin.V_Config_Boleto C  Where C.Id_Tipo_CodBar = :Id_Tipo_CodBar    and Tipo             = :Tipo  Order By Ordem
/
SELECT ID_TIPO_CODBAR FROM ZUMAR_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 237 AND CODIGO_BARRA_PADRAO = 1
/
SELECT /*PRG #6018 */ * FROM zumar_pcp.parametro_balanca
 WHERE codigo_empresa = :codigo_empresa
   AND estacao        = :estacao
/
select /*PRG #6018 */ * from (SELECT /*PRG #6018 */ '0001' "Código", 'São Paulo' "Filial" FROM DUAL UNION ALL SELECT '0002', 'Rio de Janeiro' FROM DUAL) where "Código" = :codigo_filial
/
SELECT * FROM (
SELECT /*PRG# 3466*/ B.CODIGO_BANCO, B.NOME, C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE
  FROM ZUMAR_FIN.BANCO B, ZUMAR_FIN.CONTA_CORRENTE C
 WHERE C.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE
 ORDER BY B.CODIGO_BANCO
)
/
SELECT t.* --PRG# 3467
  FROM ZUMAR_FIN.TIPO_CODBAR t
 WHERE t.codigo_banco = :codigo_banco
 ORDER BY t.id_tipo_codbar
/
UPDATE ZUMAR_FIN.TIPO_CODBAR --PRG# 3467
   SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO, DESCRICAO = :DESCRICAO,
       CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO
 WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR
/
Select /*PRG# 3467*/ * from zumar_fin.V_Config_Boleto where id_tipo_codbar = :id_tipo_codbar order by tipo, ordem
/
SELECT COUNT(1) FROM ZUMAR_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :1
/
DELETE ZUMAR_FIN.CONFIG_BOLETO
WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR
/
Select /*PRG# 3467*/ nvl(max(ordem),0)+1 ordem from ZUMAR_FIN.CONFIG_BOLETO where id_tipo_codbar = :id_tipo_codbar and tipo = :tipo
/
SELECT /*PRG# 3496*/ COLUMN_NAME "Nome do Campo" FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZUMAR_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'
/
SELECT /*PRG# 3467*/ COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZUMAR_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' AND COLUMN_NAME = :NOME_CAMPO
/
Select Razao_Social
  from zumar_fis.empresa
 where codigo_empresa = 3
/
SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL 
  FROM ZUMAR_MAT.NOTA_SAIDA NOTA 
     , ZUMAR_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , ZUMAR_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO
/
BEGIN
FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA
              FROM ZUMAR_FIS.EMPRESA E,
                   ZUMAR_VEN.PEDIDO P,
                   ZUMAR_VEN.ITEM_PEDIDO IP,
                   ZUMAR_VEN.ITEM_PEDIDO_LOTE IPL,
                   ZUMAR_PCP.LOTE_ENTRADA LE
             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
 LOOP
   UPDATE ZUMAR_PCP.LOTE_ENTRADA
      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;
/
BEGIN
FOR REG IN (SELECT LE.ID_LOTE_ENTRADA
              FROM ZUMAR_FIS.EMPRESA E,
                   ZUMAR_VEN.PEDIDO P,
                   ZUMAR_VEN.ITEM_PEDIDO IP,
                   ZUMAR_VEN.ITEM_PEDIDO_LOTE IPL,
                   ZUMAR_PCP.LOTE_ENTRADA LE
             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND IP.SEQUENCIAL_PEDIDO IN (select numero from zumar.clausula_in where chave = 0))
 LOOP
   UPDATE ZUMAR_PCP.LOTE_ENTRADA
      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;
/
SELECT Zumar_ven.pkg_nota_saida.data_faturamento(:SEQUENCIAL_PEDIDO) Data_Faturamento 
  FROM dual 
/
SELECT /*PRG#8637*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL 
  FROM ZUMAR_MAT.NOTA_SAIDA NOTA 
     , ZUMAR_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , ZUMAR_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM ZUMAR.CLAUSULA_IN WHERE CHAVE=0)
/
SELECT TMP.*,
       DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS,
       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,
       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,
       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO
FROM (
SELECT PROD.CODIGO_PRODUTO, MIN(NOTA.NUMERO_NOTA) NOTA_INI, MAX(NOTA.NUMERO_NOTA) NOTA_FIM,
       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI, MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,
       MIN(CLIENTE.CIDADE) DESTINO_INI, MAX(CLIENTE.CIDADE) DESTINO_FIM,
       MIN(CLIENTE.ENDERECO) ENDERECO_DESTINO_INI, MAX(CLIENTE.ENDERECO) ENDERECO_DESTINO_FIM,
       EMPRESA.CIDADE||' - '||EMPRESA.UF CIDADE_EMPRESA,
       EMPRESA.ENDERECO||' ' ||EMPRESA.NUMERO ENDERECO_EMPRESA,
       SUM(ITEM.QUANTIDADE) QUANTIDADE, SUM(ITEM.PESO) PESO,
       COUNT(*) OVER() QUANTIDADE_TOTAL, SUM(SUM(ITEM.PESO)) OVER() PESO_TOTAL
  FROM ZUMAR_MAT.NOTA_SAIDA NOTA, ZUMAR_FIN.CLIENTE CLIENTE, ZUMAR_FIS.EMPRESA EMPRESA,
       ZUMAR_VEN.ROMANEIO ROMANEIO, ZUMAR_VEN.ITEM_SAIDA_PRODUTO ITEM, ZUMAR_VEN.PEDIDO PED,
       ZUMAR_VEN.PRODUTO PROD, ZUMAR_VEN.PRODUTO_CERTIFICADO C
 WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
   AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA
   AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
   AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
   AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
   AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)
   AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZUMAR.CLAUSULA_IN WHERE CHAVE=0)
   AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')
 GROUP BY PROD.CODIGO_PRODUTO, EMPRESA.CIDADE, EMPRESA.UF, EMPRESA.ENDERECO, EMPRESA.NUMERO
) TMP ORDER BY CODIGO_PRODUTO
/
SELECT TMP.*,
       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,
       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,
       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO,
       COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA
  FROM (SELECT NOTA.NUMERO_NOTA NOTAS, PROD.CODIGO_PRODUTO,
               CLIENTE.RAZAO_SOCIAL CONSIGNATARIO_INI, CLIENTE.RAZAO_SOCIAL CONSIGNATARIO_FIM,
               CLIENTE.CIDADE DESTINO_INI, CLIENTE.CIDADE DESTINO_FIM,
               CLIENTE.ENDERECO ENDERECO_DESTINO_INI, CLIENTE.ENDERECO ENDERECO_DESTINO_FIM
          FROM ZUMAR_MAT.NOTA_SAIDA NOTA, ZUMAR_FIN.CLIENTE CLIENTE, ZUMAR_VEN.ITEM_SAIDA_PRODUTO ITEM,
               ZUMAR_VEN.PRODUTO PROD
         WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
           AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
           AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO) TMP
 ORDER BY NOTAS, CODIGO_PRODUTO
/
SELECT /*PRG #4044*/ H.DESCRICAO DESC_HIST_CRE, D.DESCRICAO DESC_HIST_DEB, R.*
  FROM ZUMAR_FIN.HISTORICO_CONCILIACAO_BANCO R, ZUMAR_FIN.HISTORICO_BANCARIO H, ZUMAR_FIN.HISTORICO_BANCARIO D
 WHERE H.CODIGO_HISTORICO_BANCARIO(+) = R.CODIGO_HISTORICO_CREDITO
   AND D.CODIGO_HISTORICO_BANCARIO(+) = R.CODIGO_HISTORICO_DEBITO
   AND R.CODIGO_BANCO = :CODIGO_BANCO
/
SELECT PAG.MOEDA_PAGAMENTO
  FROM (SELECT ROWNUM NUMERO, X.MOEDA_PAGAMENTO
          FROM (SELECT P.MOEDA_PAGAMENTO FROM ZUMAR_FIN.PAGAMENTO_TITULO P
                 WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL
                   AND P.MOEDA_PAGAMENTO <> (SELECT MOEDA_NACIONAL FROM ZUMAR.CONFIG_ZUMAR)
                 ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO) X) PAG
 WHERE PAG.NUMERO = 1
/
SELECT CODIGO_EMPRESA FROM (
SELECT F.CODIGO_EMPRESA FROM ZUMAR_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA
UNION ALL
SELECT E.CODIGO_EMPRESA FROM ZUMAR_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
) WHERE ROWNUM = 1
/
SELECT T.SEQUENCIAL_TITULO_PAGAR FROM ZUMAR_FIN.TITULO_PAGAR T
MINUS
SELECT C.SEQUENCIAL_TITULO_PAGAR FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR C
/
SET ROLE ALL
